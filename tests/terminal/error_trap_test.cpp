/*
 * Runs errorTrap on a simulated board and checks its three outcomes: it returns with the number in
 * lastError, throws MainMenuRecovery while a MainMenuScope is alive, or throws RestartBoard after
 * a warning. The guarded tests wrap a step that throws DosError and check whether it is retried,
 * reported as false or ends in a restart. The simulated clock, line and files show the waits, the
 * caller's text and ERROR.LOG.
 */
#include "terminal/error_trap.h"

#include <gtest/gtest.h>

#include <string>

#include "board/board_exits.h"
#include "platform/dos_error.h"
#include "support/sim_board.h"

namespace orva {
namespace {

struct ContinueCase {
  int number;
  const char* shown;     // to the screen and the caller
  double waitSeconds;
};

TEST(ErrorTrap, ContinuesAfterTheExpectedNumbersWithTheNumberInLastError) {
  const ContinueCase cases[] = {
      {24, "", 0.2}, {53, "", 0}, {55, "", 0}, {57, "", 0}, {58, "", 0}, {64, "", 0}, {69, "", 0},
      {76, "\r\nPath not found.\r\n", 0},
  };
  for (const auto& c : cases) {
    // A new board for each number keeps the text, clock and files of one case out of the next.
    SimBoard s;
    s.connectCaller();
    const double before = s.clock().elapsed();
    errorTrap(s.board, c.number);
    EXPECT_EQ(s.board.lastError, c.number);
    EXPECT_EQ(s.callerText(), c.shown) << c.number;
    EXPECT_DOUBLE_EQ(s.clock().elapsed() - before, c.waitSeconds) << c.number;
    EXPECT_FALSE(s.platform.files().exists("ERROR.LOG")) << c.number;
  }
}

TEST(ErrorTrap, DeviceErrorReopensTheSerialChannel) {
  SimBoard s;
  s.connectCaller();
  // Taken after the caller is connected, so the difference counts just the reopening done by the
  // trap.
  const int opened = s.platform.simLine().openCount();
  errorTrap(s.board, dosErrors::deviceIo);
  EXPECT_EQ(s.platform.simLine().openCount(), opened + 1);
  EXPECT_TRUE(s.platform.simLine().isOpen());
}

TEST(ErrorTrap, BufferOverflowDiscardsWhatTheCallerSent) {
  SimBoard s;
  s.connectCaller();
  s.platform.simLine().callerTypes("garbled");
  errorTrap(s.board, dosErrors::bufferOverflow);
  // readByte gives -1 when nothing is waiting.
  EXPECT_EQ(s.board.line().readByte(), -1);
}

struct RecoveryCase {
  int number;
  const char* shown;
};

TEST(ErrorTrap, DivisionByZeroAndBadFileNumberGoBackToTheMainMenu) {
  const RecoveryCase cases[] = {
      {11, "\r\nDivision by 0 error. MAIN MENU recover.\r\n"},
      {52, "\r\nBad file name/# error. MAIN MENU recover.\r\n"},
  };
  for (const auto& c : cases) {
    SimBoard s;
    s.connectCaller();
    // The scope has to be alive when the trap runs; it is what turns these two numbers from fatal
    // errors into a return to the menu.
    MainMenuScope inMenu(s.board);
    EXPECT_THROW(errorTrap(s.board, c.number), MainMenuRecovery);
    EXPECT_EQ(s.callerText(), c.shown);
    EXPECT_EQ(s.board.lastError, c.number);
  }
}

TEST(ErrorTrap, OutsideTheMainMenuDivisionByZeroIsFatal) {
  SimBoard s;
  {
    // The scope ends with this block, so the trap below must find the main menu left again.
    MainMenuScope inMenu(s.board);
  }
  EXPECT_THROW(errorTrap(s.board, dosErrors::divisionByZero), RestartBoard);
  EXPECT_NE(s.localText().find("System Error # 11 - "), std::string::npos);
}

TEST(ErrorTrap, AFatalErrorWarnsWaitsLogsAndRestarts) {
  // The start is five seconds before the time expected in the log: 21:14:58 plus the wait of 5
  // gives 21:15:03, so the entry is stamped after the wait.
  SimBoard s(DateTime{1994, 4, 2, 21, 14, 58});
  s.connectCaller();
  s.board.user.currentUserName = "Ada Lovelace";
  const double before = s.clock().elapsed();
  EXPECT_THROW(errorTrap(s.board, 62), RestartBoard);
  EXPECT_EQ(s.callerText(), "\r\n\r\nSystem Error # 62 - System must reset (hang-up) to recover. \r\n");
  EXPECT_DOUBLE_EQ(s.clock().elapsed() - before, 5);
  EXPECT_EQ(s.platform.files().readAll("ERROR.LOG"), "Error - 62 at 21:15:03 on 04-02-1994 - Ada Lovelace\r\n");
  EXPECT_FALSE(s.platform.simLine().isOpen());
  EXPECT_EQ(s.board.lastError, 62);
}

// Nothing can be recorded, ERROR.LOG included: the caller hears why, the sysop sees what failed on the
// console and beyond it, once.
TEST(ErrorTrap, AFullDiskIsToldToTheCallerAndTheSysop) {
  SimBoard s(DateTime{1994, 4, 2, 21, 14, 58});
  s.connectCaller();
  // The step fails inside guarded, which here lets RestartBoard out instead of returning false.
  EXPECT_THROW(guarded(s.board, [] { throw DosError(dosErrors::diskFull, "/srv/bbs/STATUS.LOG: No space left on device"); }),
               RestartBoard);
  EXPECT_EQ(s.callerText(),
            "\r\n\r\nSystem Error # 61 - System must reset (hang-up) to recover. \r\n"
            "\r\nThe system is out of disk space; please call again later.\r\n");
  const std::string note =
      "Out of disk space, callers are turned away until there is room: /srv/bbs/STATUS.LOG: No space left on device";
  // Comparing the whole list also proves that the note was written once.
  EXPECT_EQ(s.platform.errorLog(), std::vector<std::string>{note});
  EXPECT_NE(s.localText().find("please call again later.\r\n" + note + "\r\n"), std::string::npos);
}

TEST(ErrorTrap, ERRORLOGGrowsAtTheEndAndNamesOrvaWithoutAUser) {
  SimBoard s(DateTime{1994, 4, 2, 8, 0, 0});
  // An entry from the day before must stay in front of the new one, whose time is again the start
  // plus five seconds.
  s.platform.files().writeAll("ERROR.LOG", "Error - 70 at 07:00:00 on 04-01-1994 - ORVA\r\n");
  EXPECT_THROW(errorTrap(s.board, 70), RestartBoard);
  EXPECT_EQ(s.platform.files().readAll("ERROR.LOG"),
            "Error - 70 at 07:00:00 on 04-01-1994 - ORVA\r\nError - 70 at 08:00:05 on 04-02-1994 - ORVA\r\n");
  EXPECT_EQ(s.callerText(), "");   // no caller: the screen only
  EXPECT_NE(s.localText().find("System Error # 70 - System must reset (hang-up) to recover. "), std::string::npos);
}

TEST(Guarded, RunsTheStepAndReportsWhetherItSucceeded) {
  SimBoard s;
  // Set to a known value, because a step that succeeds must leave lastError as it was.
  s.board.lastError = 0;
  EXPECT_TRUE(guarded(s.board, [] {}));
  EXPECT_EQ(s.board.lastError, 0);
  EXPECT_FALSE(guarded(s.board, [&] { s.platform.files().readAll("MISSING.TXT"); }));
  EXPECT_EQ(s.board.lastError, dosErrors::fileNotFound);
}

TEST(Guarded, RetriesAStepThatFoundItsFileOpenButNotForEver) {
  SimBoard s;
  int tries = 0;
  EXPECT_TRUE(guarded(s.board, [&] {
    // Tries 1 and 2 throw and the third passes, so guarded returns true after running the step
    // three times.
    if (++tries < 3) throw DosError(dosErrors::fileAlreadyOpen, "open");
  }));
  EXPECT_EQ(tries, 3);
  tries = 0;
  EXPECT_FALSE(guarded(s.board, [&] {
    ++tries;
    throw DosError(dosErrors::fileAlreadyOpen, "open");
  }));
  // Ten runs in all, the first included; after the last one guarded gives up, returns false and
  // leaves the number in lastError.
  EXPECT_EQ(tries, 10);
  EXPECT_EQ(s.board.lastError, dosErrors::fileAlreadyOpen);
}

}  // namespace
}  // namespace orva
