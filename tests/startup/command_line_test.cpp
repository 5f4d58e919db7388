/*
 * Fixes how the command line chooses the COM port; 0 stands for a local session without a modem.
 */
#include <gtest/gtest.h>

#include "startup/start_board.h"

namespace orva {
namespace {

TEST(CommandLineComPort, LocalAnywhereElseAPositiveNumberElseTheConfiguredPort) {
  const struct {
    const char* commandLine;
    int configured;
    int port;
  } cases[] = {
      {"", 1, 1},          {"L", 1, 0},        {"l", 3, 0},       {"local", 1, 0},
      {"2L", 1, 0},        {"/SLOW", 2, 0},    {"2", 1, 2},       {" 2", 1, 2},
      {"4", 0, 4},         {"0", 1, 1},        {"COM2", 1, 1},    {"-2", 1, 1},
      {"3 extra", 1, 3},   {"  ", 2, 2},
  };
  // An L anywhere wins even over a number, so 2L and /SLOW are local. COM2 does not start with a
  // number and keeps the configured port.
  for (const auto& c : cases)
    EXPECT_EQ(commandLineComPort(c.commandLine, c.configured), c.port) << '"' << c.commandLine << '"';
}

}  // namespace
}  // namespace orva
