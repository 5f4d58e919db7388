#include "platform/linux/linux_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orva {
namespace {

TEST(LinuxPlatform, ComPortsNamedByTheEnvironment) {
  ::unsetenv("ORVANET_COM2");
  EXPECT_EQ(LinuxPlatform::lineSpec(1 + 1), "/dev/ttyS1");
  ::setenv("ORVANET_COM2", "/dev/ttyUSB0", 1);
  EXPECT_EQ(LinuxPlatform::lineSpec(2), "/dev/ttyUSB0");
  ::setenv("ORVANET_COM2", "", 1);
  EXPECT_EQ(LinuxPlatform::lineSpec(2), "/dev/ttyS1");
  ::unsetenv("ORVANET_COM2");
}

}  // namespace
}  // namespace orva
