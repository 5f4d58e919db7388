/*
 * Drives the main menu and the sysop menu through whole simulated calls, from the keyboard and
 * over the line, then looks at the screen text and at the user file, caller log and status log the
 * call leaves behind. Steps are queued in the order the prompts must appear, and run() plays them
 * all.
 */
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "users/user_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers of users/user_calls.h

TEST(MainMenuCall, OwnKeysTogglesPasswordChangeAndUnknownKeys) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  logOnLocally(board, "ada lovelace;secret");
  board.when("Display User and System Stats (Y/n)? ").type("N");
  board.when("MAIN MENU: ").type("k");
  // An empty type() sends no key: the step only demands that this text appears before the script
  // moves on.
  board.when("Ansi now on.").type("");
  board.when("MAIN MENU: ").type("K");
  board.when("Ansi now off.").type("");
  board.when("MAIN MENU: ").type("*");
  board.when("Auto Pause off.").type("");
  board.when("MAIN MENU: ").type("*");
  board.when("Auto pause on.").type("");
  board.when("MAIN MENU: ").type("z");
  board.when("Invalid command. Press ? for help menu.").type("");
  board.when("MAIN MENU: ").type("\r");
  board.when("MAIN MENU: ").type("P");
  // Three letters are below the minimum of four, so the old password stays and P has to be chosen
  // again.
  board.when("Enter your NEW Password: ").type("abc\r");
  board.when("System Password change NOT made. (Min len = 4\r\n").type("");
  board.when("MAIN MENU: ").type("P");
  board.when("Enter your NEW Password: ").type("tiger\r");
  board.when("MAIN MENU: ").type("G");
  // "A" abandons the logoff and the menu returns; only the "N" at the second question ends the
  // call.
  board.when("(N/y/abort)? ").type("A");
  board.when("MAIN MENU: ").type("G");
  board.when("(N/y/abort)? ").type("N");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  // With colour on, the menu prompt carries the coloured time tag.
  EXPECT_TRUE(shows(board, "\x1b[0;1;37;44m[180 mins]\x1b[0;1;33;40m MAIN MENU: "));
  EXPECT_TRUE(shows(board, "Ansi now off."));
  const std::string& shown = board.localText();
  // Equal first and last positions mean the message came once, for "z"; the ENTER after it must
  // not be refused as a command. That it came at all is proved by its step in the script.
  EXPECT_EQ(shown.find("Invalid command."), shown.rfind("Invalid command."));
  EXPECT_FALSE(shows(board, "Sorry, access not authorized."));
  EXPECT_TRUE(shows(board, "M A I N   M E N U"));
  std::string line8 = parseUserRecord(board.file("USERFILE.DAT").bytes()).fields[userField::password];
  // The password was typed as "tiger" but must match in capitals.
  EXPECT_TRUE(passwordMatches(line8, "TIGER"));
  EXPECT_FALSE(passwordMatches(line8, "SECRET"));
}

TEST(MainMenuCall, SysopAtTheKeyboardGetsTheSysopMenuAndIsLoggedWithTheBoardsPlace) {
  SimCall board{"starter-board"};
  startLocal(board);
  board.when("Waiting for User").type("\r");
  board.when("SYSOP MENU: ").type("G");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_FALSE(shows(board, "(N/y/abort)? "));
  EXPECT_EQ(board.file("CALLER.LOG").bytes(),
            "System Operator     Springfield, IL     10:00/10:00  12-22-26 19200    0\r\n");
  // A missing file and an empty one both pass: the sysop's session must not create a user record.
  EXPECT_FALSE(board.file("USERFILE.DAT").exists() && !board.file("USERFILE.DAT").bytes().empty());
  // 27 characters are exactly the first two lines, 10 for the date and 17 for the name, each with
  // its CR LF.
  EXPECT_EQ(board.file("STATUS.LOG").bytes().substr(0, 27), "12-22-26\r\nSystem Operator\r\n");
}

TEST(MainMenuCall, SysopsF3DuringACallOpensTheSysopMenuForTheSameCaller) {
  SimCall board{"starter-board"};
  board.startAt("2026-12-22T20:15:00");
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  board.connect("CONNECT 2400")
      .when("Would you like Ansi Color/Graphics (ENTER=No)? ").type("N")
      .when("Please enter your name: ").type("ada lovelace;secret\r")
      .when("Display User and System Stats (Y/n)? ").type("N")
      .when("MAIN MENU: ").type("P")
      .when("Enter your NEW Password: ").key(keys::F3)
      .when("SYSOP MENU: ").key('Q')
      .when("MAIN MENU: ").type("G")
      .when("(N/y/abort)? ").type("N");
  board.run();
  // front() is evaluated only when the assertion fails, and then the list has at least one step.
  ASSERT_TRUE(board.pendingSteps().empty()) << board.pendingSteps().front() << tail(board);
  // The password change was abandoned; the call goes on and is logged as Ada's.
  EXPECT_TRUE(
      passwordMatches(parseUserRecord(board.file("USERFILE.DAT").bytes()).fields[userField::password], "SECRET"));
  // The name column is 20 wide: 12 letters and 8 blanks.
  EXPECT_EQ(board.file("CALLER.LOG").line(1).substr(0, 20), "Ada Lovelace        ");
}

}  // namespace
}  // namespace orva
