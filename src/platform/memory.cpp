/*
 * Multiplies sysconf's count of available physical pages by the page size.
 */
#include "platform/memory.h"

#include <unistd.h>

namespace orva {

std::int64_t freeMemory() {
  const long pages = ::sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages < 0 || pageSize < 0) return 0;
  // Widened before multiplying, lest a 32-bit long overflow.
  return static_cast<std::int64_t>(pages) * static_cast<std::int64_t>(pageSize);
}

}  // namespace orva
