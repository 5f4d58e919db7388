/*
 * Runs tables of command lines through the two startup decisions without starting a board.
 * commandLineComPort turns the command line text and the configured port into the port to use,
 * where 0 means local mode. programOption looks at the argument list and either gives an answer
 * with its text, mistake flag and status, or gives none, and then the board runs.
 */
#include <gtest/gtest.h>

#include "startup/program_options.h"
#include "startup/start_board.h"

namespace orva {
namespace {

// An L in either case beats a number, so "2L" gives 0. Otherwise a leading number above zero beats
// the configured port, even a configured 0: "4" with 0 gives 4. "0", "-2" and "COM2" fall back to
// the configured port.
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
  for (const auto& c : cases)
    EXPECT_EQ(commandLineComPort(c.commandLine, c.configured), c.port) << '"' << c.commandLine << '"';
}

// Options come before the DOS command line's rule, which would take the L of --help for local mode.
TEST(ProgramOption, HelpAndVersionAreAnsweredAnyOtherOptionIsAMistakeTheRestIsTheBoards) {
  const std::string readme = "/usr/share/doc/orvanet/README.md";
  struct Case {
    std::vector<std::string> arguments;
    const char* startsWith;   // nullptr: the board runs
    bool mistake;
    int status;
  };
  const Case cases[] = {
      {{"--help"}, "Usage: orvanet [L] [N]\n", false, 0},
      {{"L", "--help"}, "Usage: orvanet [L] [N]\n", false, 0},
      {{"--version"}, "ORVANET v1.54 (ORVA-LNX), Update: 04-02-1994\n", false, 0},
      {{"--local"}, "orvanet: unknown option --local (orvanet --help shows the usage)\n", true, 2},
      {{"2", "--"}, "orvanet: unknown option -- (orvanet --help shows the usage)\n", true, 2},
      {{}, nullptr, false, 0},
      {{"L"}, nullptr, false, 0},
      {{"2"}, nullptr, false, 0},
      {{"-2", "/SLOW"}, nullptr, false, 0},
  };
  for (const Case& c : cases) {
    const std::optional<OptionAnswer> answer = programOption(c.arguments, readme);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.back();
    if (!c.startsWith) {
      EXPECT_FALSE(answer) << shown;
      continue;
    }
    ASSERT_TRUE(answer) << shown;
    // Only the opening of the text is compared. substr stops at the end of a shorter text, so a
    // short answer fails the comparison instead of throwing.
    EXPECT_EQ(answer->text.substr(0, std::string(c.startsWith).size()), c.startsWith) << shown;
    EXPECT_EQ(answer->mistake, c.mistake) << shown;
    EXPECT_EQ(answer->status, c.status) << shown;
  }
  const std::string usage = programOption({"--help"}, readme)->text;
  for (const char* part : {"ORVANET_COM1", "ORVANET_CHARSET", "ORVANET_SHIMS", "telnet:HOST:PORT", readme.c_str()})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace orva
