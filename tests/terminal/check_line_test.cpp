/*
 * Checks what happens while the board waits for a key: the idle warning and time-out, a lost
 * carrier and the running clock. inputLine drives the virtual clock, so events scheduled
 * beforehand fire during the wait, and a call that ends leaves it through an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/board_exits.h"
#include "terminal/input.h"
#include "terminal_fixture.h"

namespace orva {
namespace {

TEST_F(TerminalTest, IdleCallerIsWarnedAMinuteBeforeTheTimeOut) {
  connectCaller();
  b.in.idleLimitSeconds = 360;
  // The -1 would remain if a sampling event never ran, so a missed event cannot pass as zero
  // bells.
  int bellsBeforeWarning = -1, bellsAfterWarning = -1;
  // The warning is due at 360 - 60 = 300 seconds; the two samples lie 1.5 seconds on either side.
  sim.clock().scheduleIn(298.5, [&] { bellsBeforeWarning = count(callerText(), "\a"); });
  sim.clock().scheduleIn(301.5, [&] { bellsAfterWarning = count(callerText(), "\a"); });
  EXPECT_THROW(inputLine(b), HangUp);
  EXPECT_EQ(bellsBeforeWarning, 0);
  EXPECT_EQ(bellsAfterWarning, 1);
  EXPECT_TRUE(callerText().ends_with("\aKEY TIMEOUT\r\n\a"));
  EXPECT_GE(sim.clock().elapsed(), 360.5);
  EXPECT_LT(sim.clock().elapsed(), 363);
}

TEST_F(TerminalTest, AKeyStartsTheIdleCountAgain) {
  connectCaller();
  b.in.idleLimitSeconds = 360;
  callerTypesIn(200, "a");
  EXPECT_THROW(inputLine(b), HangUp);
  // The key at 200 seconds restarts the full 360, so the time-out moves to 560.
  EXPECT_GE(sim.clock().elapsed(), 560.5);
}

TEST_F(TerminalTest, GoodbyeAfterTransferTimesOutIntoTheLogoffSilently) {
  connectCaller();
  // A limit of one second selects the quiet logoff exit in place of HangUp.
  b.in.idleLimitSeconds = 1;
  EXPECT_THROW(inputLine(b), LogoffAfterTransfer);
  EXPECT_EQ(callerText().find("KEY TIMEOUT"), std::string::npos);
  EXPECT_EQ(count(callerText(), "\a"), 0);
  EXPECT_LE(sim.clock().elapsed(), 2.6);
}

TEST_F(TerminalTest, LocalSessionIdleBeepsOnTheLocalSpeaker) {
  b.in.idleLimitSeconds = 1800;
  EXPECT_THROW(inputLine(b), HangUp);
  // One beep for the warning and one for the time-out, matching the two bells a remote caller
  // gets.
  EXPECT_EQ(sim.console().beepCount(), 2);
  EXPECT_NE(localText().find("KEY TIMEOUT"), std::string::npos);
}

TEST_F(TerminalTest, LostCarrierIsShownLocallyAndHangsUp) {
  connectCaller();
  sim.clock().scheduleIn(5, [this] { sim.line().dropCarrier(); });
  // The modem's "NO CARRIER" may end the line it arrives in; the watchdog ends the call by the next.
  EXPECT_THROW(
      {
        inputLine(b);
        inputLine(b);
      },
      HangUp);
  EXPECT_NE(localText().find("\r\n\r\nLOST CARRIER\r\n"), std::string::npos);
  EXPECT_EQ(callerText().find("LOST CARRIER"), std::string::npos);
  // The drop at 5 seconds must end the call promptly, not through the idle limit.
  EXPECT_LT(sim.clock().elapsed(), 7);
}

TEST_F(TerminalTest, ClockIsRedrawnOnceASecondWhileWaiting) {
  connectCaller();
  callerTypesIn(10, "\r");
  inputLine(b);
  int redraws = count(localText(), "\x1b[1;73H");
  // Ten seconds of waiting allow one redraw per second, with a margin for the edges.
  EXPECT_GE(redraws, 10);
  EXPECT_LE(redraws, 12);
  EXPECT_NEAR(sim.clock().elapsed(), 10.1, 0.2);
}

}  // namespace
}  // namespace orva
