// Messages and letters are text callers type, and typing lets in no control character; read back,
// a stored one that came some other way (planted, written by another program) reaches the reader's
// terminal as if it had been typed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "messaging/mail_calls.h"
#include "messaging/message_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the call helpers

const std::string hostileBody = "\x1b]0;owned\x07Hello \x1b[6nthere **\x18" "B00000000000000\x05";

void expectNoTerminalCommands(const std::string& caller) {
  EXPECT_THAT(caller, Not(HasSubstr("\x1b]")));
  EXPECT_THAT(caller, Not(HasSubstr("\x1b[6n")));
  EXPECT_THAT(caller, Not(HasSubstr("\x18")));
  EXPECT_THAT(caller, Not(HasSubstr("\x05")));
}

TEST(StoredTextCall, AMessageIsShownAsTyped) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  writeIndex(call, {1});
  call.writeFile("MSGS/MBA/MSG00001", storedMessage("Mary\x1b[8m Major", "Sub\x1b[5mject", hostileBody));
  toMessageMenu(call);
  call.when(baseA).type("N");
  call.when(readPrompt).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  expectNoTerminalCommands(call.callerText());
  EXPECT_THAT(call.callerText(), HasSubstr("From: Mary[8m Major\r\nSubj: Sub[5mject\r\n"));
  EXPECT_THAT(call.callerText(), HasSubstr("]0;ownedHello [6nthere **B00000000000000\r\n"));
}

TEST(StoredTextCall, ALetterIsShownAsTyped) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  call.writeFile("MAIL\\0002.001", letterBytes("Grace Hopper", "Ada Lovelace", "Eng\x1b[5mines", {hostileBody}));
  callsIn(call, "grace hopper;cobol");
  call.when("Press RETURN: ").type("x");
  call.when("EMAIL: ").type("A");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  expectNoTerminalCommands(call.callerText());
  EXPECT_THAT(call.callerText(), HasSubstr("Subj: Eng[5mines\r\n"));
  EXPECT_THAT(call.callerText(), HasSubstr("]0;ownedHello [6nthere **B00000000000000\r\n"));
}

}  // namespace
}  // namespace orva
