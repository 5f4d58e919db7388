/*
 * Runs one scripted call against the starter board: the caller connects at 2400, declines colour,
 * and the run must end with no script step left over.
 */
#include "platform/sim/sim_call.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orva {
namespace {

using ::testing::HasSubstr;

TEST(SimCallBoard, CallerIsAnsweredAndAskedAboutAnsi) {
  SimCall call{"starter-board"};
  call.connect("CONNECT 2400").when("(ENTER=No)? ").type("N");
  call.run();
  // The last minute digit is left open, so any time from 10:00 to 10:09 matches.
  EXPECT_THAT(call.callerText(), HasSubstr("2400 Baud connection at 10:0"));
  EXPECT_THAT(call.callerText(), HasSubstr("Would you like Ansi Color/Graphics (ENTER=No)? "));
  EXPECT_TRUE(call.pendingSteps().empty());
}

}  // namespace
}  // namespace orva
