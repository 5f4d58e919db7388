#include <gtest/gtest.h>

#include "users/local_board.h"
#include "users/user_fixtures.h"

namespace orva {
namespace {

using testing::account;
using testing::addAccounts;
using testing::LocalBoard;

TEST(MainMenuCall, OwnKeysTogglesPasswordChangeAndUnknownKeys) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "ada lovelace;secret\r");
  board.when("Display User and System Stats (Y/n)? ", "N");
  board.when("MAIN MENU: ", "k");
  board.when("Ansi now on.", "");
  board.when("MAIN MENU: ", "K");
  board.when("Ansi now off.", "");
  board.when("MAIN MENU: ", "*");
  board.when("Auto Pause off.", "");
  board.when("MAIN MENU: ", "*");
  board.when("Auto pause on.", "");
  board.when("MAIN MENU: ", "x");
  board.when("Invalid command. Press ? for help menu.", "");
  board.when("MAIN MENU: ", "\r");
  board.when("MAIN MENU: ", "P");
  board.when("Enter your NEW Password: ", "abc\r");
  board.when("System Password change NOT made. (Min len = 4\r\n", "");
  board.when("MAIN MENU: ", "P");
  board.when("Enter your NEW Password: ", "tiger\r");
  board.when("MAIN MENU: ", "G");
  board.when("(N/y/abort)? ", "A");
  board.when("MAIN MENU: ", "G");
  board.when("(N/y/abort)? ", "N");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  // With colour on, the menu prompt carries the coloured time tag.
  EXPECT_TRUE(board.showed("\x1b[0;1;37;44m[180 mins]\x1b[0;1;33;40m MAIN MENU: "));
  EXPECT_TRUE(board.showed("Ansi now off."));
  const std::string& shown = board.transcript();
  EXPECT_EQ(shown.find("Invalid command."), shown.rfind("Invalid command."));
  EXPECT_FALSE(board.showed("Sorry, access not authorized."));
  EXPECT_TRUE(board.showed("M A I N   M E N U"));
  std::string line8 = parseUserRecord(board.file("USERFILE.DAT")).fields[8];
  EXPECT_TRUE(passwordMatches(line8, "TIGER"));
  EXPECT_FALSE(passwordMatches(line8, "SECRET"));
}

TEST(MainMenuCall, SysopAtTheKeyboardGetsTheMainMenuAndIsLoggedWithTheBoardsPlace) {
  LocalBoard board;
  board.when("Waiting for User", "\r");
  board.when("MAIN MENU: ", "G");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_FALSE(board.showed("(N/y/abort)? "));
  EXPECT_EQ(board.file("CALLER.LOG"),
            "System Operator     Springfield, IL     10:00/10:00  12-22-26 19200    0\r\n");
  EXPECT_FALSE(board.exists("USERFILE.DAT") && !board.file("USERFILE.DAT").empty());
  EXPECT_EQ(board.file("STATUS.LOG").substr(0, 27), "12-22-26\r\nSystem Operator\r\n");
}

}  // namespace
}  // namespace orva
