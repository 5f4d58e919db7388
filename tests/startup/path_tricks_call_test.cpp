// Names a caller types that try to leave their directory: parent directories, absolute paths of
// either kind, drive letters, control characters and NUL. The text menu, the door menu, the mail
// recipient and the transfer section letter each meet the same tricks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messaging/mail_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the call helpers of users/, menus/ and messaging/mail_calls.h

// Each aims at SECRET in the board's own directory, one level above the text and door directories.
std::vector<std::string> tricks(const SimCall& call) {
  using namespace std::string_literals;
  return {"../secret", "..\\secret", "/secret", "\\secret", "c:secret", "c:\\secret", "c:/secret",
          call.directory() + "/SECRET", "..\0\\secret"s, "\x01..\x7f\\\x1f" "secret", "se\x08\x08..\\secret"};
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A text shown would show the outside file's line; a door run would leave RAN.TXT.
TEST(PathTricks, TheTextAndDoorMenusReachOnlyTheirOwnFiles) {
  struct NamedMenu {
    const char* key;
    const char* prompt;
    const char* refusal;
  };
  for (const NamedMenu& menu : {NamedMenu{"T", "TEXT MENU: ", "Sorry, that text file cannot be found."},
                                NamedMenu{"D", "DOOR MENU: ", "Sorry, that door is not currently available."}}) {
    SimCall call{"starter-board"};
    for (const char* outside : {"SECRET", "SECRET.TXT", "SECRET.BAT"}) call.writeFile(outside, "echo outside > RAN.TXT\n");
    callerLogsOn(call);
    call.when("MAIN MENU: ").type(menu.key);
    for (const std::string& trick : tricks(call)) call.when(menu.prompt).type(trick + "\r");
    call.when(menu.prompt).type("q\r");
    logOff(call);
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << tail(call);
    EXPECT_THAT(call.callerText(), Not(HasSubstr("echo outside"))) << menu.prompt;
    EXPECT_TRUE(call.line().attachedRuns().empty()) << menu.prompt;
    EXPECT_FALSE(call.file("RAN.TXT").exists()) << menu.prompt;
    EXPECT_EQ(count(call.callerText(), menu.refusal), tricks(call).size()) << menu.prompt;
  }
}

// A recipient is found by name in the user file; its mailbox is named by the record number alone.
TEST(PathTricks, AMailRecipientIsOnlyEverAUserOfTheBoard) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  callsIn(call, "ada lovelace;secret");
  for (const std::string& trick : tricks(call)) {
    call.when("MAIN MENU: ").type("E");
    call.when("Send Email to: ").type(trick + "\r");
  }
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  EXPECT_EQ(count(call.callerText(), " not in system userfile."), tricks(call).size());
  EXPECT_THAT(call.callerText(), Not(HasSubstr("'s mailbox... ")));
}

// Section letters are A to Z: a path character is an invalid choice, and a control character or NUL
// before it is no key at all.
TEST(PathTricks, ASectionIsOnlyEverOneOfTheLetters) {
  using namespace std::string_literals;
  SimCall call{"starter-board"};
  callerLogsOn(call);
  const std::vector<std::string> keys = {"\\", "/", ".", ":", "\0\\"s, "\x7f.", "\x1b:", "\xc1/", "[", "@", "`", "{"};
  call.when("MAIN MENU: ").type("X");
  call.when("UL/DL [All]: ").type("S");
  for (const std::string& key : keys) call.when("Select Transfer Section: ").type(key);
  call.when("Select Transfer Section: ").type("A");
  call.when("UL/DL [General Files]: ").type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  EXPECT_EQ(count(call.callerText(), "Invalid command."), keys.size());
}

}  // namespace
}  // namespace orva
