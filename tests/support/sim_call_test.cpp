/*
 * Tests the scripted-call harness against a tiny board written here, so that a failure points at
 * the simulation and not at the real program. Each test builds a script, runs it with tinyBoard
 * and looks at the texts, files, clock and outcome. Remote passes go through remotePass and
 * readLine, whose failures travel as thrown strings; local sessions stay in a key loop until "x".
 */
#include "support/sim_call.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include "platform/keys.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// A stand-in board, just enough to drive the simulation the way the board does: reset the modem,
// wait for a ring, answer, ask for a name with an idle time-out, greet, log the call, hang up.
// Locally ("L"): a key prompt, "x" exits with status 7, F9 is shown by name.
std::string readLine(Platform& p, Line& line, double idleSeconds) {
  std::string text;
  // The limit counts from the start of the read and typing does not renew it: with 360 seconds, a
  // name begun at 200 must still be finished before 360.
  const double start = p.clock().secondsSinceMidnight();
  for (;;) {
    // Carrier is checked before each byte, so a lost call ends the read instead of waiting for the
    // time-out.
    if (!(line.modemStatus() & modemStatus::carrier)) throw std::string("carrier lost");
    const int c = line.readByte();
    if (c == '\r') return text;
    if (c >= 0) text += static_cast<char>(c);
    else if (p.clock().secondsSinceMidnight() - start >= idleSeconds) throw std::string("time out");
    else p.waitForInput(1);
  }
}

void remotePass(Platform& p) {
  Line& line = p.line(1);
  line.open(LineSettings{});
  line.write("ATZ\r");
  // The modem needs a moment of virtual time to reply; without it the loop below could find the
  // line still empty.
  p.clock().sleep(0.1);
  std::string reply;
  for (int c = line.readByte(); c != -1; c = line.readByte()) reply += static_cast<char>(c);
  p.console().write("Reset: " + reply);
  p.console().write("\x1b[1;31mWaiting for Call\x1b[0m\r\n");
  while (line.available() == 0) p.waitForInput(1);
  line.write("ATA\r");
  while (!(line.modemStatus() & modemStatus::carrier)) p.waitForInput(1);
  // The connect text is discarded here, or readLine would take it as the start of the caller's
  // name.
  while (line.readByte() != -1) {
  }
  try {
    line.write("\x1b[1;32mName? \x1b[0m");
    const std::string name = readLine(p, line, 360);
    line.write("Hello " + name + "\r\n");
    p.files().append("CALLS.LOG", name + "\r\n");
  } catch (const std::string& why) {
    p.console().write(why + "\r\n");
  }
  // Reached after a greeting as well as after a time-out or lost carrier, so each call is hung up
  // before the next pass.
  line.setDtr(false);
}

int tinyBoard(Platform& p, const std::string& commandLine) {
  for (;;) {
    // Remote passes have no exit of their own: this call ends the run by throwing SimStop once the
    // requested passes are done.
    p.passStarting();
    if (commandLine != "L") {
      remotePass(p);
      continue;
    }
    for (;;) {
      p.console().write("Key: ");
      int key;
      while ((key = p.console().readKey()) == -1) p.waitForInput(1);
      if (key == 'x') return 7;
      // An extended key arrives as two reads, the prefix and then the scan code; the second read
      // happens only when the first gave the prefix.
      if (key == keys::extendedPrefix && p.console().readKey() == keys::F9) p.console().write("[F9]\r\n");
      else p.console().write(std::string(1, static_cast<char>(key)) + "\r\n");
    }
  }
}

TEST(SimCall, ScriptedCallerIsAnsweredAndAnswersThePrompt) {
  SimCall call;
  call.connect("CONNECT 2400").when("Name? ").type("Ada\r");
  const SimOutcome outcome = call.run(tinyBoard);
  EXPECT_EQ(outcome.stop, SimStop::Reason::passesDone);
  // The pass that is stopped as it starts is counted too, so one completed call gives 2.
  EXPECT_EQ(outcome.passes, 2);
  EXPECT_EQ(call.callerText(), "\x1b[1;32mName? \x1b[0mHello Ada\r\n");
  EXPECT_EQ(call.callerPlainText(), "Name? Hello Ada\r\n");
  // The lower-case name finds the file that the board wrote as CALLS.LOG.
  EXPECT_EQ(call.file("calls.log").line(1), "Ada");
  EXPECT_EQ(call.file("CALLS.LOG").bytes(), "Ada\r\n");
  EXPECT_THROW(call.file("CALLS.LOG").line(2), std::out_of_range);
  EXPECT_FALSE(call.file("NOTHERE.LOG").exists());
  EXPECT_THAT(call.line().commands(), testing::ElementsAre("ATZ", "ATA"));
  EXPECT_TRUE(call.pendingSteps().empty());
  EXPECT_THAT(call.screen().rowText(1), StartsWith("Reset: OK"));
}

TEST(SimCall, AnUnansweredPromptTimesOutInVirtualTime) {
  SimCall call;
  call.connect().when("Nothing like this").type("x");
  call.run(tinyBoard);
  EXPECT_THAT(call.localText(), HasSubstr("time out"));
  EXPECT_GE(call.clock().elapsed(), 360);
  // The margin of 40 seconds above the 360 leaves room for the reset, the ring and the connect
  // before the prompt.
  EXPECT_LT(call.clock().elapsed(), 400);
  // A step that never fired is only listed here; it does not make run() throw when the passes
  // ended normally.
  EXPECT_EQ(call.pendingSteps(), std::vector<std::string>{"caller: Nothing like this"});
}

TEST(SimCall, TimedStepsFireAtTheirTime) {
  SimCall call;
  // The clock starts at 10:00, so this is 300 seconds in and still inside the name prompt's 360.
  call.connect().at("10:05:00").type("Bob\r");
  call.run(tinyBoard);
  EXPECT_THAT(call.callerText(), HasSubstr("Hello Bob"));
  EXPECT_EQ(call.clock().now().minute, 5);
  SimCall later;
  later.connect().after(90).dropCarrier();
  later.run(tinyBoard);
  EXPECT_THAT(later.localText(), HasSubstr("carrier lost"));
  EXPECT_GE(later.clock().elapsed(), 90);
}

TEST(SimCall, PausedActionsComeLater) {
  SimCall call;
  call.connect().when("Name? ").pause(200).type("Ca").pause(100).type("t\r");
  call.run(tinyBoard);
  EXPECT_THAT(call.callerText(), HasSubstr("Hello Cat"));
  EXPECT_EQ(call.clock().now().minute, 5);   // 300 seconds after the prompt, under the 360 s limit
  SimCall tooLate;
  // One second past the limit: the prompt has already given up when the typing falls due.
  tooLate.connect().when("Name? ").pause(361).type("Cat\r");
  tooLate.run(tinyBoard);
  EXPECT_THAT(tooLate.localText(), HasSubstr("time out"));
}

TEST(SimCall, CarrierDropsWhenTheTextIsSeen) {
  SimCall call;
  call.connect().when("Name? ").dropCarrier();
  call.run(tinyBoard);
  EXPECT_THAT(call.localText(), HasSubstr("carrier lost"));
  // Ending within 10 seconds shows that the drop followed the prompt's text and not a time-out.
  EXPECT_LT(call.clock().elapsed(), 10);
}

TEST(SimCall, CallsFollowOneAnotherOverPasses) {
  SimCall call;
  call.passes(2)
      .connect("CONNECT 2400").when("Name? ").type("Ada\r")
      .connect("CONNECT 9600").when("Name? ").type("Bob\r");
  call.run(tinyBoard);
  EXPECT_EQ(call.file("CALLS.LOG").lines(), (std::vector<std::string>{"Ada", "Bob"}));
  EXPECT_EQ(call.line().callsAnswered(), 2);
  EXPECT_EQ(call.outcome().passes, 3);
}

TEST(SimCall, SilentModemAndReplyForReset) {
  SimCall silent;
  silent.modemReply(std::nullopt).connect().when("Name? ").type("A\r");
  silent.run(tinyBoard);
  // The caller rings from the start: the only thing the reset gets is the ring.
  EXPECT_THAT(silent.localPlainText(), StartsWith("Reset: RING\r\nWaiting"));
  SimCall numeric;
  numeric.modemReplyFor("ATZ", "0").connect().when("Name? ").type("A\r");
  numeric.run(tinyBoard);
  // The reply set for ATZ comes first and the ring already under way follows it in the same read.
  EXPECT_THAT(numeric.localPlainText(), StartsWith("Reset: 0\r\nRING\r\nWaiting"));
}

TEST(SimCall, LocalSessionTypesOnTheLocalKeyboard) {
  SimCall call;
  // The first key comes before any step and so is pressed at the start. In a local session when()
  // watches the screen as whenLocal() does, so "x" waits for the second prompt it has not yet
  // matched.
  call.local().key('a').whenLocal("Key: ").key(keys::F9).when("Key: ").type("x");
  const SimOutcome outcome = call.run(tinyBoard);
  EXPECT_EQ(outcome.exitStatus, 7);
  EXPECT_FALSE(outcome.stop);
  EXPECT_EQ(call.localPlainText(), "Key: a\r\nKey: [F9]\r\nKey: ");
  EXPECT_EQ(call.screen().rowText(2).substr(0, 9), "Key: [F9]");
  // Three used rows and 22 blank ones make the 25; the blank after the last "Key:" is cut as well.
  EXPECT_EQ(call.screenText(), "Key: a\nKey: [F9]\nKey:\n" + std::string(22, '\n'));
  EXPECT_EQ(call.callerText(), "");
}

TEST(SimCall, StartTimeAndMidnight) {
  SimCall call;
  // The time of day is earlier than the start, so it means the next day: 20 seconds later, on
  // April 3.
  call.startAt("1994-04-02T23:59:50").local().at("00:00:10").type("x");
  call.run(tinyBoard);
  EXPECT_EQ(call.clock().now().day, 3);
  EXPECT_DOUBLE_EQ(call.clock().secondsSinceMidnight(), 10);
  // The start needs a full date, although at() accepts a time alone.
  EXPECT_THROW(SimCall().startAt("23:59:50"), std::invalid_argument);
}

TEST(SimCall, ARunThatWaitsForeverFailsWithAReport) {
  SimCall call;
  // The awaited text never appears, so an hour of virtual time passes and the limit stops the run.
  call.timeLimit(3600).local().when("never printed").type("x");
  try {
    call.run(tinyBoard);
    FAIL() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("virtual time limit"));
    EXPECT_THAT(e.what(), HasSubstr("step never reached: local: never printed"));
    EXPECT_THAT(e.what(), HasSubstr("|Key:"));
  }
  // The outcome was stored before the exception was thrown, so it can still be examined.
  EXPECT_EQ(call.outcome().stop, SimStop::Reason::timeLimit);
}

TEST(SimCall, BoardFilesCanBeAddedAndATemplateCopied) {
  SimCall call;
  call.writeFile("TEXT\\NEWS", "fresh\r\n");   // a new directory too
  EXPECT_EQ(call.file("text\\news").line(1), "fresh");
  // An absolute path works as a template too; the copy gets its own directory, so changes in one
  // do not reach the other.
  SimCall copy{call.directory()};
  EXPECT_EQ(copy.file("TEXT\\NEWS").bytes(), "fresh\r\n");
  EXPECT_NE(copy.directory(), call.directory());
  EXPECT_THROW(SimCall{"no-such-template-dir"}, std::runtime_error);
}

}  // namespace
}  // namespace orva
