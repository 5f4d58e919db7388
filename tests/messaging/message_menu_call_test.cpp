/*
 * Plays scripted calls through the message menu and checks what the caller sees and which files
 * change. Each script is a list of steps, a text to wait for and the keys to type then, laid down
 * before run() plays the call. The first two tests differ in the configured message access, which
 * decides whether the menu opens at all. The third works at the sysop's own console and moves a
 * message between bases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "messaging/message_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the call helpers

TEST(MessageMenuCall, KeysMoveBetweenBasesShowTextsAndLeave) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  setConfig(call, "Default Message Access", "12");
  toMessageMenu(call);
  call.when(baseA).type("-");
  call.when(baseA).type("+");
  call.when("Computers & Tech [B]: ").type("+");
  call.when("Computers & Tech [B]: ").type("S");
  call.when("Select Message Section: ").type("?");
  // "C" is refused here, although the sysop test below moves a message to base C on the same
  // starter board.
  call.when("Select Message Section: ").type("C");
  // An empty type() sends no key. The step just demands that the text appears before the script
  // goes on.
  call.when("Invalid command. Press ? for help menu.").type("");
  call.when("Select Message Section: ").type("a");
  call.when(baseA).type("X");
  call.when("UL/DL [All]: ").type("A");
  call.when(baseA).type("^");
  call.when(baseA).type("Z");
  call.when("Invalid command. Press ? for help menu.").type("");
  call.when(baseA).type("H");
  call.when(baseA).type("\r");
  call.when(baseA).type("G");
  // Answering "A" drops the logoff, so the base prompt comes back for "M".
  call.when("(N/y/abort)? ").type("A");
  call.when(baseA).type("M");
  logOff(call);
  call.run();
  // Steps left over mean that a prompt did not come. The streamed text is evaluated just on
  // failure, so front() is not called on an empty list.
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  const std::string& text = call.callerPlainText();
  // "-" at the first base and "+" at the last stay.
  EXPECT_THAT(text, HasSubstr("[A]: -\r\n\r\n[60 mins] General Discussion [A]: +"));
  EXPECT_THAT(text, HasSubstr("[B]: +\r\n\r\n[60 mins] Computers & Tech [B]: S"));
  EXPECT_THAT(text, HasSubstr("Select Message Section: ?\r\n[A] General Discussion" + std::string(12, ' ') +
                              "[B] Computers & Tech\r\n"));
  // "X" leads to the file area, whose "A" comes back; "^" leads nowhere yet: no refusal, no complaint.
  EXPECT_THAT(text, HasSubstr("[A]: X\r\n\r\n[60 mins] UL/DL [All]: A\r\n\r\n[60 mins] General Discussion [A]: ^\r\n\r\n"
                              "[60 mins] General Discussion [A]: Z"));
  EXPECT_THAT(after(text, "[A]: H"), HasSubstr("Help with messages"));
  EXPECT_THAT(after(text, "[A]: \r\n"), HasSubstr("M E S S A G E"));
  EXPECT_THAT(text, HasSubstr("[A]: M\r\n\r\n[60 mins] MAIN MENU: "));
}

TEST(MessageMenuCall, WithoutPrivilegeOneTheMainMenuRefusesIt) {
  SimCall call{"starter-board"};
  callerLogsOn(call, "AB2");
  // The access lacks the "1" that the test above has, and "A" at the main menu is then turned
  // down.
  setConfig(call, "Default Message Access", "2");
  call.when("MAIN MENU: ").type("A");
  call.when("Sorry, access not authorized.").type("");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  EXPECT_THAT(call.callerPlainText(), Not(HasSubstr("General Discussion [A]")));
}

// The sysop moves a message to another base: every base that exists is offered, whatever the access.
TEST(MessageMenuCall, TheSysopMovesAMessageToAnotherBase) {
  SimCall call{"starter-board"};
  startLocal(call);
  // Base A stands at 5, B at 0 and C at 2, so the moved message must become number 3 in C.
  writeIndex(call, {5, 0, 2});
  writeMessage(call, 5, "Mary Major", "Wrong place");
  call.when("Waiting for User").type("\r");
  call.when("SYSOP MENU: ").type("Q");
  call.when("MAIN MENU: ").type("A");
  forwardReadFrom(call, 5);
  call.when(readPrompt).type("V");
  call.when("Move to which base: ").type("?");
  // No base answers to "G", so the question is put again instead of the move being dropped.
  call.when("Move to which base: ").type("G");
  call.when("Invalid message base.").type("");
  call.when("Move to which base: ").type("C");
  call.when("Move this message to the Programming message base (Y/n)? ").type("Y");
  call.when("Message move complete.").type("");
  call.when(readPrompt).type("Q");
  call.when("MAIN MENU: ").type("G");
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  EXPECT_TRUE(shows(call, "[E] For Sale & Wanted"));
  EXPECT_FALSE(messageFile(call, "A", 5).exists());
  EXPECT_THAT(messageFile(call, "C", 3).bytes(), HasSubstr("Subj: Wrong place\r\n"));
  EXPECT_EQ(call.file("INDEX.MSB").line(3), " 3 ");
}

}  // namespace
}  // namespace orva
