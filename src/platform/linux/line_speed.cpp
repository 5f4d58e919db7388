// Kept apart: the kernel's termios2 definitions cannot share a file with <termios.h>.
#include "platform/linux/line_speed.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace orva {

bool setLineSpeed(int fd, int bitsPerSecond) {
  termios2 mode{};
  if (::ioctl(fd, TCGETS2, &mode) != 0) return false;
  mode.c_cflag &= ~CBAUD;
  mode.c_cflag |= BOTHER;
  mode.c_cflag &= ~(CBAUD << IBSHIFT);
  mode.c_cflag |= BOTHER << IBSHIFT;
  mode.c_ispeed = static_cast<speed_t>(bitsPerSecond);
  mode.c_ospeed = static_cast<speed_t>(bitsPerSecond);
  return ::ioctl(fd, TCSETS2, &mode) == 0;
}

}  // namespace orva
