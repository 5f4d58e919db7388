/*
 * Runs the board's waiting screen on a simulated modem, console and clock, and checks the drawn
 * rows, the modem commands and the way each wait ends. The wait blocks while virtual time passes,
 * so a test first schedules its key presses, screen samples or callers and then calls waitForCall
 * or serveCall. The wait is left by an exception, and its type tells whether the board exits,
 * restarts, hangs up or runs the daily event.
 */
#include <gtest/gtest.h>
#include "board/board.h"
#include "board/board_exits.h"
#include "platform/keys.h"
#include "platform/sim/sim_stop.h"
#include "startup/modem.h"
#include "startup/modem_board.h"
#include "startup/start_board.h"

namespace orva {
namespace {

std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

const std::string bar(80, '\xDB');

struct WaitingScreen : testing::Test {
  ModemBoard m;
  void SetUp() override {
    m.board.files().writeAll("STATUS.LOG",
                             "04-01-94\r\nAda Lovelace\r\n21:10\r\n12\r\n42\r\n3\r\n0\r\n0\r\n0\r\n0\r\n30\r\n0\r\n");
    openComPort(m.board);
  }
  void pressAt(double elapsed, std::string keyBytes) {
    m.clock().schedule(elapsed, [this, keyBytes] { m.console().press(keyBytes); });
  }
  void exitAt(double elapsed) {
    // Alt-F10 makes waitForCall throw ExitBoard, which gives an otherwise endless wait a fixed
    // end.
    m.clock().schedule(elapsed, [this] { m.console().pressExtended(keys::AltF10); });
  }
  // The top row of the block: the bar above the last caller's line.
  int blockRow() {
    // The search starts at row 2 because the bar sits one row above the match, so a found block
    // gives at least 1 and 0 can only mean that none is shown.
    for (int row = 2; row <= 25; ++row) {
      if (m.console().screen().rowText(row).find("Last User: ") != std::string::npos) return row - 1;
    }
    return 0;
  }
};

TEST_F(WaitingScreen, ShowsTheLastCallerTheKeysAndTheStatus) {
  exitAt(30);
  EXPECT_THROW(waitForCall(m.board), ExitBoard);
  const ScreenGrid& screen = m.console().screen();
  EXPECT_EQ(screen.rowText(1), bar);
  EXPECT_EQ(screen.rowText(2), padded("           Last User: Ada Lovelace    Test Board    Total Log Ons: 42"));
  EXPECT_EQ(screen.rowText(3), bar);
  EXPECT_EQ(screen.rowText(4),
            padded("        Press [\x11\xC4\xD9 ENTER] for Sysop Menu - Press [SPACE BAR] to Log On"));
  EXPECT_EQ(screen.rowText(5), bar);
  EXPECT_EQ(screen.rowText(6), padded("              System Status: Waiting for Call : 04-02-94 - 10:00 "));
  EXPECT_EQ(screen.rowText(7), bar);
  EXPECT_EQ(screen.rowText(8), padded(""));
  // Nothing of it reached the line.
  EXPECT_EQ(m.line().modemText(), "");
}

// The block is seven rows high and moves eight rows a minute: 1, 9, 17. From 17 it ends on row 23;
// another step would start it on row 25 with no room, so it returns to 1. Samples are taken at
// half past each minute, well away from the moves.
TEST_F(WaitingScreen, TheBlockWalksDownEveryMinuteAndStartsAgainAtTheTop) {
  std::vector<int> rows;
  for (double t : {30.0, 90.0, 150.0, 210.0, 270.0}) m.clock().schedule(t, [&] { rows.push_back(blockRow()); });
  m.clock().schedule(150, [&] {
    EXPECT_EQ(m.console().screen().rowText(17), bar);
    EXPECT_NE(m.console().screen().rowText(22).find("Waiting for Call : 04-02-94 - 10:02 "), std::string::npos);
    EXPECT_EQ(m.console().screen().rowText(23), bar);
    // Row 1 held the first bar two minutes earlier, so a blank row shows that the old block is
    // erased when it moves.
    EXPECT_EQ(m.console().screen().rowText(1), padded(""));
  });
  exitAt(280);
  EXPECT_THROW(waitForCall(m.board), ExitBoard);
  EXPECT_EQ(rows, (std::vector<int>{1, 9, 17, 1, 9}));
}

TEST_F(WaitingScreen, ANewStatusLogIsMadeWhenThereIsNone) {
  // SetUp has already written the file, so it must go before the wait reads it; authorCredit then
  // stands where the last caller's name would be.
  m.board.files().remove("STATUS.LOG");
  exitAt(5);
  EXPECT_THROW(waitForCall(m.board), ExitBoard);
  EXPECT_TRUE(m.board.files().exists("STATUS.LOG"));
  EXPECT_NE(m.console().screen().rowText(2).find(std::string("Last User: ") + authorCredit + "    Test Board"),
            std::string::npos)
      << m.console().screen().rowText(2);
}

TEST_F(WaitingScreen, WithoutAComPortTheQuestionMarkDoesNotAnswer) {
  // With port 0 the status reads "Waiting for User", and the empty command list proves that
  // neither key sent anything to the modem.
  m.board.config.comPort = 0;
  pressAt(5, "?");
  m.clock().schedule(6, [&] { m.console().pressExtended(keys::F5); });
  exitAt(10);
  EXPECT_THROW(waitForCall(m.board), ExitBoard);
  EXPECT_EQ(m.console().screen().rowText(6),
            padded("              System Status: Waiting for User : 04-02-94 - 10:00 "));
  EXPECT_TRUE(m.line().commands().empty());
}

TEST_F(WaitingScreen, TheQuestionMarkOrF5AnswersEvenWithoutARing) {
  for (const bool f5 : {false, true}) {
    // Each key needs its own board, because the first round ends with its call answered and hung
    // up. No caller was added, so the answer finds nobody and serveCall ends in HangUp.
    ModemBoard fresh;
    openComPort(fresh.board);
    fresh.clock().schedule(5, [&] {
      if (f5) fresh.console().pressExtended(keys::F5);
      else fresh.console().press("?");
    });
    EXPECT_THROW(serveCall(fresh.board), HangUp) << f5;
    EXPECT_NE(fresh.line().modemText().find("+++ATA\r"), std::string::npos) << f5;
    EXPECT_NE(fresh.console().written().find("\x1b[6;29H\x1b[0;1;5;37;41m  CALL ANSWERED   \x1b[0;1;36m"),
              std::string::npos);
  }
}

TEST_F(WaitingScreen, ARingIsAnswered) {
  m.line().addCaller("CONNECT 2400", 20);
  // Nobody replies to the colour question, so the virtual limit of 120 seconds ends the run with
  // SimStop; a normal return would be a failure.
  m.clock().setLimit(120);
  // The caller is connected and asked about colour; the test ends there.
  try {
    serveCall(m.board);
    FAIL() << "serveCall returned";
  } catch (const SimStop&) {
  }
  EXPECT_EQ(m.line().callsAnswered(), 1);
  // The clock starts at 10:00:00 and the ring comes 20 seconds later, so the call cannot start
  // before second 36020 of the day.
  EXPECT_GE(m.board.time.callStart, 10 * 3600 + 20.0);
}

TEST_F(WaitingScreen, At235959TheDailyEventComesBeforeACallThatRingsThen) {
  ModemBoard late;
  late.clock().setStart({1994, 4, 2, 23, 59, 30});
  openComPort(late.board);
  // 23:59:30 plus 29 seconds puts the ring in the very second of the daily event, which must win
  // with no command sent to the modem.
  late.line().addCaller("CONNECT 2400", 29);
  EXPECT_THROW(waitForCall(late.board), RunDailyEvent);
  EXPECT_EQ(late.clock().timeText(), "23:59:59");
  EXPECT_EQ(late.line().callsAnswered(), 0);
  EXPECT_TRUE(late.line().commands().empty());
}

TEST_F(WaitingScreen, AnErrorTrappedWhileWaitingRestartsTheBoard) {
  // A nonzero lastError set from outside during the wait is enough to end it, and the line must be
  // closed by the time RestartBoard arrives here.
  m.clock().schedule(5, [&] { m.board.lastError = 57; });
  EXPECT_THROW(waitForCall(m.board), RestartBoard);
  EXPECT_FALSE(m.line().isOpen());
}

}  // namespace
}  // namespace orva
