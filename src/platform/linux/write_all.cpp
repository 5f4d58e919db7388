/*
 * Repeats write on what is left, so a short write resumes at its first unsent byte.
 */
#include "platform/linux/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace orva {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      // After 30 seconds without room poll returns 0, and the rest is given up.
      const int ready = ::poll(&p, 1, 30000);
      if (ready > 0 || (ready < 0 && errno == EINTR)) continue;
    }
    return false;
  }
  return true;
}

}  // namespace orva
