/*
 * Checks how a call is ended, on a simulated line and a clock that moves only when told to or when
 * the board waits. The functions under test leave by throwing: endCall says goodbye and throws
 * HangUp, while hangUp drops the line and throws RestartBoard, or RunDailyEvent once midnight has
 * passed. The fixture opens the port first and places the call's start 30 seconds back.
 */
#include <gtest/gtest.h>
#include "board/board.h"
#include "board/board_exits.h"
#include "startup/modem_board.h"
#include "terminal/line_control.h"
#include "users/hang_up.h"

namespace orva {
namespace {

struct HangUpTest : testing::Test {
  ModemBoard m;
  void SetUp() override {
    openComPort(m.board);
    m.clock().advanceBy(60);
    m.board.time.callStart = m.clock().secondsSinceMidnight() - 30;
  }
};

TEST_F(HangUpTest, DropsDtrThenPutsTheModemOnHookAndRestarts) {
  EXPECT_THROW(hangUp(m.board), RestartBoard);
  ASSERT_FALSE(m.line().dtrChanges().empty());
  EXPECT_FALSE(m.line().dtrChanges().back().on);
  EXPECT_NEAR(m.line().dtrChanges().back().atElapsed, 60, 1e-6);
  // Without carrier after the second: the escape and the hang-up command.
  EXPECT_EQ(m.line().modemText(), "+++ATH0\r");
  // The modem commands and their pauses follow the one-second wait, so the clock ends at 63.45.
  EXPECT_NEAR(m.clock().elapsed(), 60 + 1 + 2.2 + 5 * 0.05, 1e-6);
  EXPECT_FALSE(m.line().isOpen());
}

TEST_F(HangUpTest, AfterALocalSessionNothingIsSent) {
  m.board.out.localOnly = true;
  EXPECT_THROW(hangUp(m.board), RestartBoard);
  EXPECT_EQ(m.line().modemText(), "");
  // The one-second wait is kept even for a local session: 60 + 1.
  EXPECT_NEAR(m.clock().elapsed(), 61, 1e-6);
}

TEST_F(HangUpTest, ACallThatPassedMidnightRunsTheDailyEvent) {
  m.board.out.localOnly = true;
  m.board.time.callStart = 0;
  EXPECT_THROW(hangUp(m.board), RunDailyEvent);
  // A start later than the present time means that the clock went back to zero at midnight during
  // the call.
  m.board.time.callStart = m.clock().secondsSinceMidnight() + 100;
  EXPECT_THROW(hangUp(m.board), RunDailyEvent);
}

TEST_F(HangUpTest, EndCallSaysGoodbyeAndHangsUpThreeSecondsLater) {
  m.board.out.localOnly = true;
  m.board.config.entry(23) = "Thanks for calling!";
  // The exception type matters: endCall only asks for the hang-up, and the restart is left to
  // hangUp.
  EXPECT_THROW(endCall(m.board), HangUp);
  EXPECT_EQ(m.console().written(), "\r\nThanks for calling!\r\n\r\n");
  EXPECT_NEAR(m.clock().elapsed(), 63, 1e-6);
}

}  // namespace
}  // namespace orva
