#include <gtest/gtest.h>
#include <algorithm>
#include "board/board.h"
#include "startup/modem.h"
#include "startup/modem_board.h"

namespace orva {
namespace {

int count(const std::vector<std::string>& commands, const std::string& command) {
  return static_cast<int>(std::count(commands.begin(), commands.end(), command));
}

TEST(ModemReset, OkToBothCommandsPassesAtTheFirstAttempt) {
  ModemBoard m;
  resetAndInitModem(m.board);
  EXPECT_EQ(m.console().screen().rowText(3).substr(26, 16), " Modem Reset: OK");
  EXPECT_EQ(m.console().screen().rowText(4).substr(27, 15), "Modem Init : OK");
  EXPECT_EQ(m.line().commands(), (std::vector<std::string>{"ATZ", "AT&C1&D2V1X4"}));
  EXPECT_TRUE(m.line().isOpen());
  EXPECT_TRUE(m.line().dtr());
  // DTR is dropped before the port is opened again.
  ASSERT_FALSE(m.line().dtrChanges().empty());
  EXPECT_FALSE(m.line().dtrChanges().front().on);
  EXPECT_EQ(m.board.modem.modemRetryCount, 0);
  EXPECT_EQ(m.board.modem.waitRow, 1);
  EXPECT_EQ(m.console().beepCount(), 0);
}

TEST(ModemReset, ASilentModemFailsFiveTimesInEachPhase) {
  ModemBoard m;
  m.line().setReply(std::nullopt);
  resetAndInitModem(m.board);
  EXPECT_EQ(m.resultAt(3), "Reset problem; check RESET string.");
  EXPECT_EQ(m.resultAt(4), "Init problem; check INIT string.");
  EXPECT_EQ(count(m.line().commands(), "ATZ"), 5);
  EXPECT_EQ(count(m.line().commands(), "AT&C1&D2V1X4"), 5);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_NE(m.console().written().find("\x1b[0;1;31mFailed. Retry # " + std::to_string(n) + " \r\n"),
              std::string::npos)
        << n;
  }
  EXPECT_EQ(m.console().written().find("Retry # 6 "), std::string::npos);
  EXPECT_EQ(m.console().beepCount(), 2);
  EXPECT_EQ(m.platform.errorLog(),
            (std::vector<std::string>{"COM1: Reset problem; check RESET string (ORVACFG.DAT block 1, entry 8, "
                                      "\"ATZ|\"): no OK from the modem in 5 tries.",
                                      "COM1: Init problem; check INIT string (ORVACFG.DAT block 1, entry 9, "
                                      "\"AT&C1&D2V1X4|\"): no OK from the modem in 5 tries."}));
  // Each attempt waits its 6 seconds for an answer; the whole cannot be over in less.
  EXPECT_GE(m.clock().elapsed(), 10 * 6.0);
}

TEST(ModemReset, ANumericZeroPassesTheResetButNotTheInit) {
  ModemBoard m;
  m.line().setReply("0");
  resetAndInitModem(m.board);
  EXPECT_EQ(m.resultAt(3), "OK");
  EXPECT_EQ(m.resultAt(4), "Init problem; check INIT string.");
  EXPECT_EQ(count(m.line().commands(), "ATZ"), 1);
  EXPECT_EQ(count(m.line().commands(), "AT&C1&D2V1X4"), 5);
}

TEST(ModemReset, AnErrorAnswerFailsTheReset) {
  ModemBoard m;
  m.line().setReplyFor("ATZ", "ERROR");
  resetAndInitModem(m.board);
  EXPECT_EQ(m.resultAt(3), "Reset problem; check RESET string.");
  // The count starts again for the init, which the modem takes.
  EXPECT_EQ(m.resultAt(4), "OK");
  EXPECT_EQ(m.board.modem.modemRetryCount, 0);
}

TEST(ModemReset, AnErrorAnswerFailsTheInit) {
  ModemBoard m;
  m.line().setReplyFor("AT&C1", "ERROR");
  resetAndInitModem(m.board);
  EXPECT_EQ(m.resultAt(3), "OK");
  EXPECT_EQ(m.resultAt(4), "Init problem; check INIT string.");
}

TEST(ModemReset, AModemThatWakesUpLatePassesAfterRetries) {
  ModemBoard m;
  m.line().setReply(std::nullopt);
  m.clock().schedule(15, [&] { m.line().setReply("OK"); });
  resetAndInitModem(m.board);
  const std::string& written = m.console().written();
  EXPECT_NE(written.find("Failed. Retry # 1 "), std::string::npos);
  EXPECT_NE(written.find("Failed. Retry # 2 "), std::string::npos);
  EXPECT_EQ(written.find("Failed. Retry # 3 "), std::string::npos);
  EXPECT_EQ(m.resultAt(3), "OK");
  EXPECT_EQ(m.resultAt(4), "OK");
  EXPECT_EQ(count(m.line().commands(), "ATZ"), 3);
  // The init starts its own count from zero and passes at once.
  EXPECT_EQ(count(m.line().commands(), "AT&C1&D2V1X4"), 1);
}

// The reset's six seconds start after its pause, the init's before it: the init's pause and the
// paced command count against its wait.
TEST(ModemReset, TheInitsPauseAndCommandCountAgainstItsSixSeconds) {
  ModemBoard m;
  m.line().setReplyFor("AT&C1", std::nullopt);
  resetAndInitModem(m.board);
  // Reset: 1 s pause, "ATZ|" at 0.05 s a character, 0.1 s for the answer to finish. Init: five
  // attempts of 6 s each, then the 3 s after the problem message.
  EXPECT_NEAR(m.clock().elapsed(), 1 + 4 * 0.05 + 0.1 + 5 * 6.0 + 3, 1e-6);
}

TEST(ModemReset, WithoutAComPortNothingIsTouched) {
  ModemBoard m;
  m.board.config.comPort = 0;
  m.board.modem.waitRow = 9;
  resetAndInitModem(m.board);
  EXPECT_EQ(m.board.modem.waitRow, 1);
  EXPECT_TRUE(m.console().written().empty());
  EXPECT_TRUE(m.line().commands().empty());
  EXPECT_EQ(m.line().openCount(), 0);
  EXPECT_EQ(m.clock().elapsed(), 0);
}

}  // namespace
}  // namespace orva
