#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "sysop_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

TEST(SysopMenuCall, EnterAtTheWaitingScreenOpensItAndItsKeysLeadToTheOtherMenusAndBack) {
  SimCall call{"starter-board"};
  sysopAtKeyboard(call);
  call.when(sysopPrompt).type("?");
  call.when(sysopPrompt).type("K");
  call.when("Invalid command. Press ? for help menu.").type("");
  call.when(sysopPrompt).type("Q");
  call.when("MAIN MENU: ").type("^");
  call.when(sysopPrompt).type("A");
  call.when("General Discussion [A]: ").type("^");
  call.when(sysopPrompt).type("X");
  call.when("UL/DL [").type("^");
  call.when(sysopPrompt).type("U");
  call.when("UFILE EDITOR: ").type("Q");
  call.when(sysopPrompt).type("^");
  call.when("MAIN MENU: ").type("^");
  sysopLeaves(call);
  runAll(call);
  // The sysop's own session: the full day, no logon before the menu.
  EXPECT_TRUE(shows(call, "[180 mins] SYSOP MENU: "));
  EXPECT_FALSE(shows(call, "Please enter your name: "));
  EXPECT_TRUE(shows(call, "S Y S O P   M E N U"));
  EXPECT_EQ(call.file("CALLER.LOG").line(1).substr(0, 20), "System Operator     ");
}

// "^" without privilege 9 does nothing at all in the main, the message and the transfer menu: no
// refusal, no complaint, the same prompt again.
TEST(SysopMenuCall, CaretWithoutTheSysopsPrivilegeIsIgnored) {
  SimCall call{"starter-board"};
  callerLogsOn(call, "AB12");
  call.when("MAIN MENU: ").type("^");
  call.when("MAIN MENU: ").type("A");
  call.when("General Discussion [A]: ").type("^");
  call.when("General Discussion [A]: ").type("X");
  call.when("UL/DL [").type("^");
  call.when("UL/DL [").type("Q");
  logOff(call);
  runAll(call);
  const std::string& caller = call.callerPlainText();
  EXPECT_THAT(caller, Not(HasSubstr("SYSOP MENU")));
  EXPECT_THAT(caller, Not(HasSubstr("Sorry, access not authorized.")));
  EXPECT_THAT(caller, Not(HasSubstr("Invalid command.")));
  EXPECT_THAT(after(caller, "MAIN MENU: ^"), HasSubstr("MAIN MENU: A"));
  EXPECT_THAT(after(caller, "[A]: ^"), HasSubstr("[A]: X"));
  EXPECT_THAT(after(caller, "]: ^"), HasSubstr("]: Q"));
}

// A caller with privilege 9 but a record number of 2 or more reaches the menu; the feedback mailbox
// and the shell are the sysop's own and do nothing for him.
TEST(SysopMenuCall, MailboxAndShellDoNothingForRecordTwoAndOn) {
  SimCall call{"starter-board"};
  call.startAt("2026-12-22T20:15:00");
  addAccounts(call, {account("Grace Hopper", hashPassword("OTHER")),
                     account("Ada Lovelace", hashPassword("SECRET"), "AB129")});
  call.writeFile("MAIL\\0000.001", "To  : System Operator\r\n");
  call.connect("CONNECT 2400")
      .when(ansiQuestion).type("N")
      .when("Please enter your name: ").type("ada lovelace;secret\r")
      .when("Display User and System Stats (Y/n)? ").type("N")
      .when("MAIN MENU: ").type("^")
      .when(sysopPrompt).type("M")
      .when(sysopPrompt).type("S")
      .when(sysopPrompt).type("Q");
  logOff(call);
  runAll(call);
  const std::string shown = after(call.callerPlainText(), "SYSOP MENU: M");
  EXPECT_THAT(shown, Not(HasSubstr("Email")));
  EXPECT_THAT(shown, Not(HasSubstr("Psuedo Shell")));
  EXPECT_THAT(shown, HasSubstr("SYSOP MENU: S"));
}

// F3 during a call gives the sysop the board: before the logon the record number is 0, so the shell
// would be open to anyone who rang. The caller's keys are dropped until the sysop menu is left, except
// in a chat the sysop opens from it; afterwards they count again. The key scanner shows the local key.
TEST(SysopMenuCall, AfterF3DuringACallOnlyTheLocalKeyboardTypesUntilTheMenuIsLeft) {
  SimCall call{"starter-board"};
  call.connect("CONNECT 2400")
      .when(ansiQuestion).type("N")
      .when("Please enter your name: ").key(keys::F3)
      .when(sysopPrompt).type("S").pause(2).type("D").pause(2).key(keys::F1)
      .when(" OnLine: ").type("from the caller\r").pause(2).key(keys::F2)
      .when(sysopPrompt).key('S')
      .when("DOS Psuedo Shell - Use EXTREME caution with this command.").type("ls\r").pause(2).typeLocal("\r")
      .when(sysopPrompt).key('/')
      .when("Press key to scan: ").type("z").pause(1).key('a')
      .when(sysopPrompt).key('Q')
      .when("MAIN MENU: ").type("G")
      .when("(N/y/abort)? ").type("N");
  runAll(call);
  const std::string& caller = call.callerPlainText();
  EXPECT_THAT(caller, Not(HasSubstr("Enter filespec")));
  EXPECT_THAT(caller, HasSubstr("from the caller"));
  // The caller's "ls" never reached the shell's line: it ended empty at the local ENTER, and no
  // listing of the board directory followed.
  const std::string shell = after(caller, "Use EXTREME caution");
  EXPECT_THAT(shell, HasSubstr(call.directory() + ">\r\n"));
  EXPECT_THAT(shell, Not(HasSubstr("ORVACFG.DAT")));
  // One shell: the caller's S did not open it, and the caller's line did not run in it.
  EXPECT_EQ(caller.find("Use EXTREME caution"), caller.rfind("Use EXTREME caution"));
  EXPECT_THAT(caller, HasSubstr("Press key to scan:  97\r\n"));
  EXPECT_THAT(after(caller, "MAIN MENU: "), HasSubstr("MAIN MENU: G"));
}

// The feedback is record 0's mailbox. Record 1 reads it from the sysop menu and is record 1 again
// afterwards: the logoff writes that record.
TEST(SysopMenuCall, MReadsTheFeedbackMailboxForRecordOne) {
  SimCall call{"starter-board"};
  localLogon(call, "AB129");
  call.writeFile("MAIL\\0000.001", "To  : System Operator\r\nFrom: Grace Hopper\r\nSubj: Feedback\r\n"
                                   "Date: 12-20-26 10:00\r\n\r\nHello.\r\n");
  call.when("MAIN MENU: ").type("^");
  call.when(sysopPrompt).type("M");
  call.when("Press RETURN: ").type("\r");
  call.when("EMAIL: ").type("A");
  call.when(sysopPrompt).type("Q");
  logOff(call);
  runAll(call);
  EXPECT_THAT(commandOutput(call, 'M'), HasSubstr("Subj: Feedback"));
  EXPECT_EQ(parseUserRecord(call.file("USERFILE.DAT").bytes()).fields[userField::callCount], "5");
}

TEST(SysopMenuCall, BulletinErrorLogNewUserLogAndFreeSpace) {
  SimCall call{"starter-board"};
  call.writeFile("NEWUSER.LOG", "Ada Lovelace         New York, NY           12-20-26   10:00\r\n");
  sysopAtKeyboard(call);
  call.when(sysopPrompt).type("B");
  call.when(sysopPrompt).type("E");
  call.when(sysopPrompt).type("N");
  call.when(sysopPrompt).type("F");
  sysopLeaves(call);
  runAll(call);
  EXPECT_THAT(commandOutput(call, 'B'), HasSubstr("Sysop bulletin\r\n  --------------"));
  EXPECT_THAT(commandOutput(call, 'E'), HasSubstr("\"ERROR.LOG\" file not found."));
  EXPECT_THAT(commandOutput(call, 'N'),
              HasSubstr("Newuser Name         City/State              Date       Time\r\n" + std::string(75, '-') +
                        "\r\nAda Lovelace         New York, NY"));
  EXPECT_THAT(commandOutput(call, 'F'), MatchesRegex("\r\n\r\nFree Memory: [1-9][0-9]{0,2}(,[0-9]{3})*\r\n"
                                                    "Free Space : [1-9][0-9]{0,2}(,[0-9]{3})*\r\n\r\n\\[[0-9]+ mins\\] "));
}

// The scanner reads keys as they come: F3 is its two codes, not the jump to this menu.
TEST(SysopMenuCall, TheKeyScannerShowsTheCodesOfAnExtendedKey) {
  SimCall call{"starter-board"};
  sysopAtKeyboard(call);
  call.when(sysopPrompt).type("/");
  call.when("Press key to scan: ").key(keys::F3);
  call.when(sysopPrompt).type("/");
  call.when("Press key to scan: ").type("a");
  sysopLeaves(call);
  runAll(call);
  EXPECT_THAT(call.localPlainText(), HasSubstr("Press key to scan: \xDB\b 0 61\r\n"));
  EXPECT_THAT(call.localPlainText(), HasSubstr("Press key to scan: \xDB\b 97\r\n"));
}

}  // namespace
}  // namespace orva
