#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menus/menu_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::after;
using testing::callerLogsOn;
using testing::localLogon;
using testing::logOff;
using testing::tail;

TEST(DoorMenu, CallerRunsTheHelloDoorAndComesBackToTheMenu) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("d");
  call.when("DOOR MENU: ").type("hello\r").doorInput("hi there\r");
  call.when("DOOR MENU: ").type("q\r");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  ASSERT_EQ(call.line().attachedRuns().size(), 1u);
  const AttachedRun& run = call.line().attachedRuns()[0];
  EXPECT_THAT(run.command, HasSubstr("DOORS/HELLO.BAT'"));
  EXPECT_EQ(run.status, 0);
  const std::string door = after(call.callerText(), "Hello, Ada Lovelace!");
  EXPECT_THAT(door, HasSubstr("Type a line and press ENTER: hi there"));
  EXPECT_THAT(door, HasSubstr("You typed: hi there\r\n"));
  // Back from the door: the screen is cleared and the door menu asks again.
  EXPECT_THAT(door, HasSubstr("Back to the board...\r\n\r\n\f" + std::string(10, '\0')));
  EXPECT_THAT(after(door, "Back to the board..."), HasSubstr("DOOR MENU: Q"));
  // What the door was told: port 1, the connect speed, the minutes left, no colour, record 1.
  EXPECT_EQ(call.file("DOOR.SYS").bytes(), "Ada Lovelace\r\n1\r\n2400\r\n60\r\nM\r\nS\r\n1\r\n");
}

TEST(DoorMenu, DropFileInColour) {
  SimCall call{"starter-board"};
  callerLogsOn(call, "AB12", "Y");
  call.when("MAIN MENU: ").type("D");
  call.when("DOOR MENU: ").type("HELLO\r");
  call.when("DOOR MENU: ").type("M\r");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  EXPECT_EQ(call.file("DOOR.SYS").line(5), "G");
  // The door greets in colour, and with no key from the caller it gives up and returns.
  EXPECT_THAT(call.callerText(), HasSubstr("\x1b[0;1;33mHello, Ada Lovelace!"));
  EXPECT_THAT(call.callerText(), HasSubstr("No answer; back to the board."));
}

TEST(DoorMenu, NamesAreRefusedAsTypedSoNoPathCanBeNamed) {
  SimCall call{"starter-board"};
  call.writeFile("HELLO.BAT", "echo outside > RAN.TXT\n");
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("D");
  call.when("DOOR MENU: ").type("../hello\r");
  call.when("DOOR MENU: ").type("hello.bat\r");
  call.when("DOOR MENU: ").type("c:\\x y\r");
  call.when("DOOR MENU: ").type("helloagain\r");
  call.when("DOOR MENU: ").type("hel?");
  call.when("DOOR MENU: ").type("\r");
  call.when("DOOR MENU: ").type("Q\r");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string& caller = call.callerText();
  // ".", "/", ":", "\" and the blank beep and are dropped; the ninth letter and more beep too.
  EXPECT_THAT(caller, HasSubstr("DOOR MENU: \a\a\aHELLO\r\n"));
  EXPECT_THAT(caller, HasSubstr("DOOR MENU: HELLO\aBAT\r\n"));
  EXPECT_THAT(caller, HasSubstr("DOOR MENU: C\a\aX\aY\r\n"));
  EXPECT_THAT(caller, HasSubstr("DOOR MENU: HELLOAGA\a\a\r\n"));
  // "?" shows the list at once; so does ENTER alone.
  EXPECT_THAT(caller, HasSubstr("DOOR MENU: HEL?\r\n\r\n  Doors\r\n"));
  EXPECT_THAT(after(caller, "DOOR MENU: \r\n"), HasSubstr("  Doors\r\n"));
  // "../hello" came out as HELLO, a real door; the others are not doors.
  ASSERT_EQ(call.line().attachedRuns().size(), 1u);
  EXPECT_THAT(call.line().attachedRuns()[0].command, HasSubstr("DOORS/HELLO.BAT'"));
  EXPECT_FALSE(call.file("RAN.TXT").exists());
  const std::string refusal = "\r\n\r\nSorry, that door is not currently available.\r\n";
  EXPECT_THAT(caller, HasSubstr("HELLO\aBAT" + refusal));
  EXPECT_THAT(caller, HasSubstr("X\aY" + refusal));
  EXPECT_THAT(caller, HasSubstr("HELLOAGA\a\a" + refusal));
}

TEST(DoorMenu, LocalSessionTellsTheDoorPortZero) {
  SimCall call{"starter-board"};
  // A door that reads nothing: in a local session it has the test's own console.
  call.writeFile("DOORS/QUIET.BAT", "cp DOOR.SYS QUIET.RAN\n");
  localLogon(call);
  call.when("MAIN MENU: ").type("D");
  call.when("DOOR MENU: ").type("quiet\r");
  call.when("DOOR MENU: ").type("Q\r");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << tail(call);
  EXPECT_TRUE(call.line().attachedRuns().empty());
  // Local: port 0, the configured speed, the local session's 180 minutes.
  EXPECT_EQ(call.file("QUIET.RAN").bytes(), "Ada Lovelace\r\n0\r\n19200\r\n180\r\nM\r\nS\r\n1\r\n");
}

TEST(DoorMenu, CarrierLostInTheDoorIsNoticedAtTheNextPrompt) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("D");
  call.when("DOOR MENU: ").type("hello\r").doorInput("bye\r");
  call.when("Back to the board...").dropCarrier();
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  EXPECT_THAT(call.localPlainText(), HasSubstr("LOST CARRIER"));
  EXPECT_EQ(call.file("CALLER.LOG").line(1).substr(0, 12), "Ada Lovelace");
}

}  // namespace
}  // namespace orva
