/*
 * Plays two scripted sessions against the real board on a copy of the starter board, one by modem
 * and one at the local keyboard, and judges them by the text, the line state and the outcome.
 */
#include "support/sim_call.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include "platform/keys.h"

namespace orva {
namespace {

using ::testing::HasSubstr;

TEST(SimCallBoard, CallerIsAnsweredAndAskedAboutAnsi) {
  SimCall call{"starter-board"};
  call.connect("CONNECT 2400").when("(ENTER=No)? ").type("N");
  call.run();
  EXPECT_THAT(call.callerText(), HasSubstr("2400 Baud connection at 10:0"));
  EXPECT_THAT(call.callerText(), HasSubstr("Would you like Ansi Color/Graphics (ENTER=No)? "));
  EXPECT_TRUE(call.pendingSteps().empty());
  // The caller never gives a name: the board times out in virtual time and hangs up.
  EXPECT_EQ(call.line().callsAnswered(), 1);
  EXPECT_FALSE(call.line().carrier());
  const auto& dtr = call.line().dtrChanges();
  // A DTR drop later than 300 virtual seconds tells the idle time-out's hang-up from any drop made
  // earlier.
  EXPECT_TRUE(std::any_of(dtr.begin(), dtr.end(), [](const SimLine::DtrChange& c) { return !c.on && c.atElapsed > 300; }));
  EXPECT_EQ(call.outcome().stop, SimStop::Reason::passesDone);
}

TEST(SimCallBoard, LocalSysopKeysReachTheBoard) {
  SimCall call{"starter-board"};
  call.local().whenLocal("Waiting for User").key(keys::AltF10);
  const SimOutcome outcome = call.run();
  // An exit status is present only because the board returned by itself; a stopped simulation
  // would leave it empty.
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.passes, 1);
}

}  // namespace
}  // namespace orva
