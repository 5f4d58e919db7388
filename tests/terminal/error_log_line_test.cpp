/*
 * Compares the exact text of error log lines. errorLogLine and repairLogLine take the time, date
 * and user as arguments, so the cases need neither a board nor a clock.
 */
#include <gtest/gtest.h>

#include "terminal/error_trap.h"

namespace orva {
namespace {

// The number brings its own sign column: 62 gives "- 62", while -3 puts its minus where the blank
// would be and gives "--3". An empty user is written as ORVA, and an empty cause adds nothing, not
// even its dash.
TEST(ErrorLogLine, NumberWithBlanksTimeDateAndNameOrOrva) {
  const struct {
    int number;
    const char* user;
    const char* cause;
    const char* line;
  } cases[] = {
      {62, "", "", "Error - 62 at 21:15:03 on 04-02-1994 - ORVA\r\n"},
      {5, "Ada Lovelace", "", "Error - 5 at 21:15:03 on 04-02-1994 - Ada Lovelace\r\n"},
      {-3, "Unknown", "", "Error --3 at 21:15:03 on 04-02-1994 - Unknown\r\n"},
      {255, "System Operator", "", "Error - 255 at 21:15:03 on 04-02-1994 - System Operator\r\n"},
      {57, "", "COM1 cannot be opened: telnet 0.0.0.0:23: Permission denied",
       "Error - 57 at 21:15:03 on 04-02-1994 - ORVA - COM1 cannot be opened: telnet 0.0.0.0:23: Permission denied\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorLogLine(c.number, "21:15:03", "04-02-1994", c.user, c.cause), c.line);
}

// The description stands where the number would, and the tail with time, date and name follows the
// same rules, ORVA for an empty user included.
TEST(ErrorLogLine, ARepairInTheSameForm) {
  EXPECT_EQ(repairLogLine("USERFILE.KEY rebuilt from USERFILE.DAT", "21:15:03", "04-02-1994", ""),
            "USERFILE.KEY rebuilt from USERFILE.DAT at 21:15:03 on 04-02-1994 - ORVA\r\n");
  EXPECT_EQ(repairLogLine("X repaired", "00:00:01", "12-31-2026", "Ada Lovelace"),
            "X repaired at 00:00:01 on 12-31-2026 - Ada Lovelace\r\n");
}

// A failure the board goes on after (a door it could not start) says what failed after the name.
TEST(ErrorLogLine, AReasonFollowsTheName) {
  EXPECT_EQ(errorLogLine(57, "21:15:03", "04-02-1994", "Ada Lovelace", "cannot start sh 'DOORS/X.BAT': Too many open files"),
            "Error - 57 at 21:15:03 on 04-02-1994 - Ada Lovelace - cannot start sh 'DOORS/X.BAT': Too many open files\r\n");
}

}  // namespace
}  // namespace orva
