#include <gtest/gtest.h>

#include "local_board.h"
#include "user_fixtures.h"

namespace orva {
namespace {

using testing::account;
using testing::addAccounts;
using testing::LocalBoard;

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

void logOffAfterWelcome(LocalBoard& board) {
  board.when("Display User and System Stats (Y/n)? ", "N");
  board.when("MAIN MENU: ", "G");
  board.when("(N/y/abort)? ", "N");
}

TEST(LogonCall, NameAndPasswordOnOneLine) {
  LocalBoard board;
  addAccounts(board, {account("Bo Li", hashPassword("X1")), account("Ada Lovelace", hashPassword("SECRET"))});
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "aDa    lovelace;secret\r");
  logOffAfterWelcome(board);
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_FALSE(board.showed("Searching..."));
  EXPECT_FALSE(board.showed("System Password: "));
  EXPECT_TRUE(board.showed("ORVANET Starter Board Welcomes Ada Lovelace!"));
  // The password after the ";" is echoed masked.
  EXPECT_FALSE(board.showed("s\xdb\b" "e"));

  // The record is rewritten at logoff: one more call, today's date, and minutes from zero on a new day.
  UserRecord stored = parseUserRecord(board.file("USERFILE.DAT").substr(512));
  EXPECT_EQ(stored.fields[11], "12-22-26");
  EXPECT_EQ(stored.fields[12], "5");
  EXPECT_EQ(stored.fields[17], "0");
  EXPECT_EQ(board.file("CALLER.LOG"), "Ada Lovelace        New York, NY        10:00/10:00  12-22-26 19200    0\r\n");
  EXPECT_EQ(board.file("STATUS.LOG"),
            "12-22-26\r\nAda Lovelace\r\n10:00\r\n0\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST(LogonCall, PasswordPromptAndTheUserRecordAfterTheCall) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"), "AB12", "12-22-26")});
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "ada lovelace\r");
  board.when("System Password: ", "secret\r");
  board.when("Display User and System Stats (Y/n)? ", "N");
  board.when("MAIN MENU: ", "G");
  board.when("(N/y/abort)? ", "N");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_TRUE(board.showed("Searching..." "\b \b\b \b"));
  EXPECT_TRUE(board.showed("System Password: "));

  // Same day: minutes of today's earlier calls carry on (25 before, 0 for this short call).
  std::string bytes = board.file("USERFILE.DAT");
  ASSERT_EQ(bytes.size(), 512u);
  UserRecord stored = parseUserRecord(bytes);
  UserRecord expected = account("Ada Lovelace", stored.fields[8], "AB12", "12-22-26");
  expected.fields[12] = "5";
  EXPECT_EQ(bytes, testing::recordBytes(expected));
  EXPECT_TRUE(passwordMatches(stored.fields[8], "SECRET"));
}

TEST(LogonCall, ThreeWrongPasswordsEndTheCall) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "ada lovelace\r");
  board.when("System Password: ", "one\r");
  board.when("System Password: ", "two\r");
  board.when("System Password: ", "three\r");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  const std::string& shown = board.transcript();
  EXPECT_EQ(count(shown, "Incorrect!"), 3u);
  EXPECT_TRUE(board.showed("Access Denied!"));
  EXPECT_TRUE(board.showed("Thanks for calling the ORVANET Starter Board."));
  EXPECT_FALSE(board.showed("Welcomes"));
  EXPECT_FALSE(board.exists("CALLER.LOG"));
}

TEST(LogonCall, RejectedNamesAndAWrongInlinePasswordShareTheCounter) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "al\r");
  board.when("Please enter your name: ", "abcdefghij klmnopqrstuv\r");
  board.when("Please enter your name: ", "ada lovelace;wrong\r");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  const std::string& shown = board.transcript();
  EXPECT_TRUE(board.showed("The name you entered is too short!"));
  EXPECT_TRUE(board.showed("The name you entered is too long! "));
  EXPECT_EQ(count(shown, "Incorrect!"), 1u);
  EXPECT_TRUE(board.showed("Access Denied!"));
}

TEST(LogonCall, OlderClearPasswordIsAcceptedAndStoredHashedAtLogoff) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", "secret")});
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "ada lovelace;SECRET\r");
  logOffAfterWelcome(board);
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  std::string line8 = parseUserRecord(board.file("USERFILE.DAT")).fields[8];
  EXPECT_TRUE(isPasswordHash(line8)) << line8;
  EXPECT_TRUE(passwordMatches(line8, "SECRET"));
  EXPECT_EQ(board.file("USERFILE.DAT").find("secret"), std::string::npos);
}

TEST(LogonCall, PendingAccountIsRefusedBeforeThePassword) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"), "AB0")});
  std::string before = board.file("USERFILE.DAT");
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "ada lovelace\r");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_TRUE(board.showed("Your application is pending validation. Please try back later."));
  EXPECT_FALSE(board.showed("System Password: "));
  EXPECT_FALSE(board.exists("CALLER.LOG"));
  EXPECT_EQ(board.file("USERFILE.DAT"), before);
}

TEST(LogonCall, CallerLeavingAtTheNamePromptLeavesNoTrace) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  std::string users = board.file("USERFILE.DAT");
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "ada lov");
  board.run(1);   // the keyboard goes quiet: the inactivity time-out ends the call
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_TRUE(board.showed("KEY TIMEOUT"));
  EXPECT_FALSE(board.exists("CALLER.LOG"));
  EXPECT_FALSE(board.exists("NEWUSER.LOG"));
  EXPECT_FALSE(board.exists("SORTUF.FLG"));
  EXPECT_EQ(board.file("USERFILE.DAT"), users);
  // Only the waiting screen's fresh statistics file: no logon counted.
  EXPECT_EQ(board.file("STATUS.LOG"),
            "12-22-26\r\nThe ORVANET Team\r\n10:00\r\n30\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST(LogonCall, DeletedAccountStillInTheIndexIsNotFound) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", "SECRET")});
  std::string key = board.file("USERFILE.KEY");
  board.put("USERFILE.DAT", testing::recordBytes(parseUserRecord(blankUserRecordBytes())));
  board.put("USERFILE.KEY", key);   // the sort step has not run since the delete
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "ada lovelace; \r");
  board.when("Apply for System Usership (Y/n)? ", "N");
  board.when("Try to log on again (Y/n)? ", "N");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_TRUE(board.showed("Userfile not found."));
  EXPECT_FALSE(board.showed("Welcomes"));
}

}  // namespace
}  // namespace orva
