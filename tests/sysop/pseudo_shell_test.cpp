/*
 * Checks which command lines the sysop's shell refuses, first by asking the filter directly, then
 * in a scripted call where a refused and an allowed command are typed at its prompt. The call
 * enters the shell twice, to leave it once by "exit" and once by an empty line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sysop/pseudo_shell.h"
#include "sysop_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers
using ::testing::HasSubstr;
using ::testing::Not;

// Neither case nor leading blanks get a command past the table: "DEL *.*" and "  del x" are
// refused just as "del TEMP" is.
TEST(PseudoShell, RefusesByTheFirstThreeLettersFoundAnywhereInItsTable) {
  const struct {
    const char* line;
    bool refused;
  } cases[] = {
      {"del TEMP", true},  {"DEL *.*", true},     {"CD", true},          {"RD", true},
      {"cd \\", true},     {"  del x", true},     {"rename a b", true},  {"SET X=1", true},
      {"format a:", true}, {"A:", false},        {"MD NEW", false},     {"DIR", false},
      {"echo hi", false},  {"type OB", false},    {"copy a b", false},
  };
  for (const auto& c : cases) EXPECT_EQ(refusedShellCommand(c.line), c.refused) << c.line;
}

TEST(PseudoShell, RunsAllowedCommandsShowsTheirOutputAndRefusesTheOthers) {
  SimCall call{"starter-board"};
  call.writeFile("KEEP.TXT", "kept\r\n");
  sysopAtKeyboard(call);
  call.when(sysopPrompt).type("S");
  call.when(">").type("del KEEP.TXT\r");
  // Types nothing: the step holds the next command back until the refusal has been shown.
  call.when("That DOS command is not allowed here.").type("");
  call.when(">").type("echo shell said this\r");
  call.when("shell said this").type("");
  call.when(">").type("exit\r");
  call.when(sysopPrompt).type("S");
  // An empty line must leave the shell, as the step after it waits for the menu's prompt.
  call.when(">").type("\r");
  sysopLeaves(call);
  runAll(call);
  EXPECT_TRUE(shows(call, "DOS Psuedo Shell - Use EXTREME caution with this command."));
  EXPECT_TRUE(shows(call, call.platform().files().currentDirectory() + ">"));
  EXPECT_TRUE(call.file("KEEP.TXT").exists());
  EXPECT_FALSE(call.file("TEMP").exists());
  // The local screen keeps its place while the command runs: up a line and saved, then restored.
  EXPECT_THAT(withoutStatusLine(call), HasSubstr(" \b\r\n\x1b[1A\x1b[s\x1b[u\r\nshell said this\r\n"));
}

}  // namespace
}  // namespace orva
