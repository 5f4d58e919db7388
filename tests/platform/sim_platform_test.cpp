/*
 * Joins clock, line, console, files and caller script into one platform and checks the rules for
 * waiting that the board depends on. A wait first lets a script step run whose text has been seen,
 * and returns at once if input is then there; otherwise it moves the clock on, at most to the next
 * event. Starting more passes than allowed ends the run with SimStop. Port 0 leads to a null line
 * whose programs use the local console, and other ports lead to the simulated line.
 */
#include "platform/sim/sim_platform.h"
#include <gtest/gtest.h>
#include "platform/keys.h"
#include "platform/sim/temp_directory.h"

namespace orva {
namespace {

class SimPlatformTest : public ::testing::Test {
 protected:
  SimPlatformTest() { line().open(LineSettings{}); }
  SimLine& line() { return platform.simLine(); }
  SimClock& clock() { return platform.simClock(); }
  std::string take() {
    std::string text;
    for (int c = line().readByte(); c != -1; c = line().readByte()) text += static_cast<char>(c);
    return text;
  }

  // Declared before platform, which takes its path when it is built and works in that directory
  // until it is destroyed.
  TempDirectory dir;
  SimPlatform platform{dir.path()};
};

TEST_F(SimPlatformTest, AWaitWithNothingScheduledTakesItsWholeTime) {
  int waits = 0;
  // Ends because each wait moves the clock by the full second asked for; 36000 + 360 gives the
  // 36360 below.
  while (clock().elapsed() < 360) {
    platform.waitForInput(1);
    ++waits;
  }
  EXPECT_EQ(waits, 360);   // six virtual minutes, a second per wait, no real time
  EXPECT_DOUBLE_EQ(clock().secondsSinceMidnight(), 36360);
}

TEST_F(SimPlatformTest, AWaitEndsAtTheNextEvent) {
  clock().schedule(100, [&] { line().ring(); });
  // Asks for an hour, but the ring due at 100 ends the wait early, with its bytes ready to read.
  platform.waitForInput(3600);
  EXPECT_DOUBLE_EQ(clock().elapsed(), 100);
  EXPECT_TRUE(platform.inputWaiting());
  platform.waitForInput(3600);   // input waiting: no time passes
  EXPECT_DOUBLE_EQ(clock().elapsed(), 100);
}

// If a wait of zero left the clock alone, a loop made of such waits would never reach the next
// event. The step has to be small enough not to disturb timing.
TEST_F(SimPlatformTest, AWaitOfNothingStillLetsALittleTimePass) {
  platform.waitForInput(0);
  EXPECT_GT(clock().elapsed(), 0);
  EXPECT_LT(clock().elapsed(), 0.01);
}

TEST_F(SimPlatformTest, LocalKeysAreInputToo) {
  platform.simConsole().press("a");
  // An extended key is read as two values, a 0 and then its code, while a plain key is one. -1
  // means that no key is left.
  platform.simConsole().pressExtended(keys::F9);
  platform.waitForInput(60);
  EXPECT_DOUBLE_EQ(clock().elapsed(), 0);
  EXPECT_EQ(platform.console().readKey(), 'a');
  EXPECT_EQ(platform.console().readKey(), 0);
  EXPECT_EQ(platform.console().readKey(), keys::F9);
  EXPECT_EQ(platform.console().readKey(), -1);
}

TEST_F(SimPlatformTest, StopsWhenThePassAfterTheLastStarts) {
  // One pass is allowed unless the test sets another number, so the first start goes through and
  // the second throws.
  platform.passStarting();
  try {
    platform.passStarting();
    FAIL() << "no stop";
  } catch (const SimStop& stop) {
    EXPECT_EQ(stop.reason, SimStop::Reason::passesDone);
  }
  TempDirectory other;
  SimPlatform three{other.path()};
  three.setPassesToRun(3);
  for (int i = 0; i < 3; ++i) three.passStarting();
  EXPECT_THROW(three.passStarting(), SimStop);
  // The start that throws is counted too: three allowed passes and the refused fourth.
  EXPECT_EQ(three.passesStarted(), 4);
}

TEST_F(SimPlatformTest, PortZeroIsTheNullLineAndEveryOtherPortTheSimLine) {
  EXPECT_EQ(platform.line(0).modemStatus(), 0);
  EXPECT_NE(&platform.line(0), &platform.simLine());
  EXPECT_EQ(&platform.line(2), &platform.simLine());
  // Remembers the port asked for last, here the 2 from the line above.
  EXPECT_EQ(platform.lastComPortAsked(), 2);
  EXPECT_EQ(platform.files().currentDirectory(), dir.path());
}

TEST_F(SimPlatformTest, ProgramsRunFromALocalSessionUseTheConsole) {
  platform.simConsole().press("Y");
  // Keys already pressed come before the attached input, so the program reads Y + es as one line.
  // The record below shows the joined text.
  platform.nullLine().setAttachedInput("es\n");
  EXPECT_EQ(platform.line(0).runAttached("read a; echo \"got $a\"; exit 2", dir.path()), 2);
  EXPECT_EQ(platform.simConsole().written(), "got Yes\n");
  // The program used up the key; left behind, it would be read by the board afterwards.
  EXPECT_FALSE(platform.simConsole().keyWaiting());
  ASSERT_EQ(platform.nullLine().attachedRuns().size(), 1u);
  EXPECT_EQ(platform.nullLine().attachedRuns()[0].input, "Yes\n");
}

TEST_F(SimPlatformTest, SeenStepsRunOnlyWhenTheBoardWaits) {
  line().addCaller("CONNECT 2400");
  clock().runDueEvents();
  line().write("ATA\r");
  take();
  platform.script().whenSeen(SimSide::caller, "Name: ", [&] { line().callerTypes("Ada\r"); });
  line().write("\x1b[1;33mName: \x1b[0m");
  take();   // a flush right after the prompt finds nothing yet
  // Neither writing the prompt nor reading the line runs the step. The board may still clear its
  // input after a prompt, and an answer typed too early would be lost.
  EXPECT_EQ(platform.script().stepsLeft(), 1u);
  platform.waitForInput(10);
  // The step typed its answer at the start of the wait, so there was input at once and no time
  // passed.
  EXPECT_DOUBLE_EQ(clock().elapsed(), 0);
  EXPECT_EQ(take(), "Ada\r");
  EXPECT_EQ(platform.script().stepsLeft(), 0u);
}

// Steps are tried strictly in the order they were added. A match uses up the text it found, so one
// printed prompt can answer one step and not the next as well.
TEST_F(SimPlatformTest, SeenStepsTakeTheirTurnAndLookOnlyAfterTheLastMatch) {
  std::string typed;
  auto type = [&](const char* what) { return [&typed, what] { typed += what; }; };
  platform.script().whenSeen(SimSide::caller, "MENU: ", type("1"));
  platform.script().whenSeen(SimSide::caller, "MENU: ", type("2"));
  platform.script().whenSeen(SimSide::local, "local only", type("3"));
  line().addCaller("CONNECT 2400");
  clock().runDueEvents();
  line().write("ATA\r");
  take();
  line().write("MENU: ");
  platform.waitForInput(1);
  EXPECT_EQ(typed, "1");
  platform.waitForInput(1);   // the same prompt, not yet printed again
  EXPECT_EQ(typed, "1");
  line().write("MENU: ");
  line().write("MENU: ");
  // Written before the second step has matched, so it does not count for the third, which must see
  // the text appear again.
  platform.simConsole().write("local only");
  platform.waitForInput(1);
  // The second step runs; the third looks at the local screen only from then on.
  EXPECT_EQ(typed, "12");
  platform.simConsole().write("local only");
  platform.waitForInput(1);
  EXPECT_EQ(typed, "123");
  EXPECT_TRUE(platform.script().pendingSteps().empty());
}

TEST_F(SimPlatformTest, SeenStepsAlreadySatisfiedRunTogether) {
  std::string typed;
  platform.script().whenSeen(SimSide::local, "A? ", [&] { typed += "a"; });
  platform.script().whenSeen(SimSide::local, "B? ", [&] { typed += "b"; });
  // Both texts arrive in one write. The second step looks just behind the first match, finds its
  // own text there and runs in the same wait.
  platform.simConsole().write("A? B? ");
  platform.waitForInput(1);
  EXPECT_EQ(typed, "ab");
}

TEST_F(SimPlatformTest, ASeenStepThatNeverMatchesIsReported) {
  platform.script().whenSeen(SimSide::local, "never", [] {});
  // Each entry names the side that was watched and the text, so a failing test shows what the
  // script was still waiting for.
  EXPECT_EQ(platform.script().pendingSteps(), std::vector<std::string>{"local: never"});
}

}  // namespace
}  // namespace orva
