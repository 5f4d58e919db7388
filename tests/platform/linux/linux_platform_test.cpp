#include "platform/linux/linux_platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/linux/telnet_line.h"
#include "telnet_harness.h"

namespace orva {
namespace {

TEST(LinuxPlatform, ComPortsNamedByTheEnvironment) {
  ::unsetenv("ORVANET_COM2");
  EXPECT_EQ(LinuxPlatform::lineSetting(1 + 1), "/dev/ttyS1");
  ::setenv("ORVANET_COM2", "/dev/ttyUSB0", 1);
  EXPECT_EQ(LinuxPlatform::lineSetting(2), "/dev/ttyUSB0");
  ::setenv("ORVANET_COM2", "", 1);
  EXPECT_EQ(LinuxPlatform::lineSetting(2), "/dev/ttyS1");
  ::unsetenv("ORVANET_COM2");
}

TEST(LinuxPlatform, TelnetComPortIsWatchedByTheWait) {
  ::setenv("ORVANET_COM3", "telnet:127.0.0.1:0", 1);
  LinuxPlatform platform;
  auto* telnetLine = dynamic_cast<TelnetLine*>(&platform.line(3));
  ::unsetenv("ORVANET_COM3");
  ASSERT_NE(telnetLine, nullptr);
  telnetLine->open(LineSettings{});
  TestCaller caller(telnetLine->port());
  ASSERT_TRUE(caller.connected());
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (telnetLine->available() == 0 && std::chrono::steady_clock::now() < deadline) platform.waitForInput(1);
  EXPECT_EQ(telnetLine->readByte(), 'R');
}

}  // namespace
}  // namespace orva
