/*
 * Drives whole calls through the text menu and compares what the caller received with exact text,
 * beeps included. Each test queues its steps first, and they are played when run is called; an
 * empty list of pending steps then proves that the prompts came in the expected order. The first
 * test covers how a typed name is filtered and looked up. The others cover the ways out of the
 * menu and a chat that interrupts the name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menus/menu_calls.h"
#include "platform/keys.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::after;
using testing::callerLogsOn;
using testing::logOff;

TEST(TextMenu, ShowsTextFilesByNameAndRefusesWhatCouldLeaveTheDirectory) {
  SimCall call{"starter-board"};
  // Files outside TEXT that a path would reach.
  call.writeFile("SECRET.TXT", "outside the text directory\r\n");
  // Gives the filtered name a file to find, so that this try does not end in the same message as a
  // missing file.
  call.writeFile("TEXT/SECRETTX.TXT", "");
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("T");
  call.when("TEXT MENU: ").type("\r");
  call.when("TEXT MENU: ").type("faq\r");
  // After SECRET the letters T and X fill places seven and eight; the last T would be the ninth,
  // hence the final beep.
  call.when("TEXT MENU: ").type("..\\secret.txt\r");
  call.when("TEXT MENU: ").type("rulesandmore\r");
  call.when("TEXT MENU: ").type("nothere\r");
  // No ENTER here, since the question mark alone ends the entry.
  call.when("TEXT MENU: ").type("ru?");
  call.when("TEXT MENU: ").type("q\r");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string& caller = call.callerText();
  const std::string menuList = "\r\n  Text Files\r\n  ----------\r\n";
  EXPECT_THAT(caller, HasSubstr("TEXT MENU: \r\n" + menuList));
  EXPECT_THAT(caller, HasSubstr("TEXT MENU: FAQ\r\n\r\nRead Text File - Press SPACE to ABORT - Auto pause on.\r\n\r\n"
                                "  Questions new callers ask\r\n"));
  // "." and "\" beep and are dropped: the name left is SECRETTX, an empty file in TEXT.
  EXPECT_THAT(caller, HasSubstr("TEXT MENU: \a\a\aSECRET\aTX\a\r\n"));
  EXPECT_THAT(caller, Not(HasSubstr("outside the text directory")));
  // Eight letters at most; a missing file is reported without its name.
  EXPECT_THAT(caller, HasSubstr("TEXT MENU: RULESAND\a\a\a\a\r\n"));
  EXPECT_THAT(after(caller, "RULESAND"), HasSubstr("Sorry, that text file cannot be found.\r\n"));
  EXPECT_THAT(after(caller, "NOTHERE"), HasSubstr("Sorry, that text file cannot be found.\r\n"));
  EXPECT_THAT(caller, Not(HasSubstr("file not found.")));
  // "?" anywhere in the name shows the list at once.
  EXPECT_THAT(caller, HasSubstr("TEXT MENU: RU?\r\n" + menuList));
  EXPECT_THAT(caller, HasSubstr("TEXT MENU: Q\r\n\r\n[60 mins] MAIN MENU: "));
}

// Inside the text menu a missing file is reported without its name; this checks that M brings the
// naming back for the main menu.
TEST(TextMenu, AfterTheTextMenuMissingFilesAreNamedAgain) {
  SimCall call{"starter-board"};
  call.writeFile("CALLER.LOG", "");
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("T");
  call.when("TEXT MENU: ").type("M\r");
  // The log is removed once the main menu is back, so the lookup made by C comes after the text
  // menu has ended.
  call.when("MAIN MENU: ").then([](SimPlatform& p) { p.files().remove("CALLER.LOG"); }).type("C");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  EXPECT_THAT(call.callerText(), HasSubstr("\"CALLER.LOG\" file not found."));
}

// F3 breaks off the name prompt, and Q in the sysop menu leads to the main menu instead of back to
// the text menu. The naming of missing files has to be restored on this way out too.
TEST(TextMenu, LeftByF3MissingFilesAreNamedAgain) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("T");
  call.when("TEXT MENU: ").key(keys::F3);
  call.when("SYSOP MENU: ").key('Q');
  call.when("MAIN MENU: ").type("C");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  EXPECT_THAT(call.callerText(), HasSubstr("\"CALLER.LOG\" file not found."));
}

TEST(TextMenu, ChatDuringTheNameReturnsToThePrompt) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("T");
  // Half of FAQ, a file the board does have: if these letters outlived the chat, the q typed later
  // would complete the name and show that file, which the last check would catch.
  call.when("TEXT MENU: ").type("fa");
  call.when("FA").key(keys::F1);
  call.when("System Operator OnLine: ").type("hello\r");
  call.when("hello").key(keys::F2);
  call.when("TEXT MENU: ").type("q\r");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string afterChat = after(call.callerText(), "System Operator OFFLINE.");
  // The name half typed before the chat is not taken for a text file.
  EXPECT_THAT(afterChat, HasSubstr("\r\n[60 mins] TEXT MENU: Q\r\n"));
  EXPECT_THAT(call.callerText(), Not(HasSubstr("Read Text File")));
}

}  // namespace
}  // namespace orva
