/*
 * Checks what reaches the modem and when, using a virtual clock, so pauses are measured without
 * real waiting. Commands and the escape go out through the port that openComPort() opened, and
 * with comPort 0 nothing is sent.
 */
#include <gtest/gtest.h>
#include "board/board.h"
#include "startup/modem_board.h"
#include "terminal/line_control.h"

namespace orva {
namespace {

TEST(ModemCommands, ArePacedWithTildeAsAPauseAndBarAsReturn) {
  ModemBoard m;
  openComPort(m.board);
  sendModemCommand(m.board, "AT~Z|");
  EXPECT_EQ(m.line().modemText(), "ATZ\r");
  EXPECT_EQ(m.line().commands(), std::vector<std::string>{"ATZ"});
  // 0.05 second before each of the five characters, and the tilde's second.
  EXPECT_NEAR(m.clock().elapsed(), 5 * 0.05 + 1, 1e-6);
}

TEST(ModemCommands, TheEscapeIsFramedByGuardTime) {
  ModemBoard m;
  openComPort(m.board);
  // Stays negative if the callback at 1.2 seconds never runs. Otherwise its expectations would be
  // skipped without a failure.
  double sentAt = -1;
  m.clock().schedule(1.0, [&] { EXPECT_EQ(m.line().modemText(), ""); });
  m.clock().schedule(1.2, [&] {
    EXPECT_EQ(m.line().modemText(), "+++");
    sentAt = m.clock().elapsed();
  });
  // Both callbacks run while this call waits, so they have to be scheduled before it.
  sendModemEscape(m.board, "+++");
  EXPECT_GT(sentAt, 0);
  EXPECT_NEAR(m.clock().elapsed(), 2.2, 1e-6);
}

TEST(ModemCommands, NothingIsSentWithoutAComPort) {
  ModemBoard m;
  m.board.config.comPort = 0;
  sendModemCommand(m.board, "ATZ|");
  sendModemEscape(m.board, "+++");
  EXPECT_EQ(m.line().modemText(), "");
  // Even the pauses are left out, so no time passes.
  EXPECT_EQ(m.clock().elapsed(), 0);
}

TEST(ComPort, OpensWithTheSettingsOfTheConfiguredSpeed) {
  ModemBoard m;
  m.board.config.configuredSpeed = 14400;
  m.board.config.portSpeed() = "14400";
  openComPort(m.board);
  EXPECT_TRUE(m.line().isOpen());
  EXPECT_TRUE(m.line().dtr());
  // The port opens at 19200, but the rate still comes from 14400: ten bits for each character give
  // 1440.
  EXPECT_EQ(m.line().settings().deviceText, "COM1: 19200,N,8,1,LF,DS0,CS30000");
  EXPECT_EQ(m.line().settings().speed, 19200);
  EXPECT_EQ(m.board.modem.nominalCps, 1440);
  closeComPort(m.board);
  EXPECT_FALSE(m.line().isOpen());
}

TEST(ComPort, WithoutAComPortOnlyTheRateIsWorkedOut) {
  ModemBoard m;
  m.board.config.comPort = 0;
  m.board.config.portSpeed() = "2400";
  openComPort(m.board);
  EXPECT_EQ(m.line().openCount(), 0);
  EXPECT_EQ(m.board.modem.nominalCps, 240);
}

TEST(ComPort, DtrFollowsTheCall) {
  ModemBoard m;
  openComPort(m.board);
  setDtr(m.board, false);
  EXPECT_FALSE(m.line().dtr());
  setDtr(m.board, true);
  EXPECT_TRUE(m.line().dtr());
}

}  // namespace
}  // namespace orva
