/*
 * Reports free memory and disk space with the digits grouped in threes.
 */
#include <string>

#include "board/board.h"
#include "platform/memory.h"
#include "sysop/sysop_commands.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {

std::string thousandsGrouped(std::int64_t n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before i = 1
    // (6 left) and i = 4 (3 left), giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return n < 0 ? "-" + grouped : grouped;
}

void showFreeMemoryAndSpace(Board& b) {
  printLine(b, std::string(lineEnd) + "Free Memory: " + thousandsGrouped(freeMemory()));
  // Remains 0, and is shown so, if the query fails.
  std::int64_t space = 0;
  guarded(b, [&] { space = b.files().freeSpace(); });
  printLine(b, "Free Space : " + thousandsGrouped(space));
}

}  // namespace orva
