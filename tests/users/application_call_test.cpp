#include <gtest/gtest.h>

#include "local_board.h"
#include "user_fixtures.h"

namespace orva {
namespace {

using testing::account;
using testing::addAccounts;
using testing::LocalBoard;

void answerQuestions(LocalBoard& board, const std::string& name) {
  board.when("Apply for System Usership (Y/n)? ", "Y");
  board.when("Name      : ", name + "\r");
  board.when("Computer  : ", "pc\r");
  board.when("City      : ", "york\r");
  board.when("State     : ", "ny\r");
  board.when("Zip Code  : ", "10001\r");
  board.when("Area Code : ", "212\r");
  board.when("Phone No. : ", "5551234\r");
  board.when("Password  : ", "secret\r");
  board.when("Is the above data correct (Y/n)? ", "Y");
}

void applyFromNew(LocalBoard& board, const std::string& name) {
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "new\r");
  board.when("Apply for System Usership (Y/n)? ", "Y");
  answerQuestions(board, name);
}

TEST(ApplicationCall, DefaultAccessZeroLeavesTheAccountPendingAtTheNextCall) {
  LocalBoard board;
  testing::setConfig(board, "Default Message Access", "0");
  applyFromNew(board, "ada lovelace");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_TRUE(board.showed("Your System validation is now pending."));
  EXPECT_TRUE(board.showed("Please try back after 24 hours."));
  EXPECT_FALSE(board.exists("CALLER.LOG"));
  EXPECT_EQ(parseUserRecord(board.file("USERFILE.DAT")).fields[9], "0");
  ASSERT_TRUE(board.exists("SORTUF.FLG"));

  // The next start runs the sort step; then the account is found, and refused as pending.
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "ada lovelace;secret\r");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_FALSE(board.exists("SORTUF.FLG"));
  EXPECT_EQ(board.file("USERFILE.KEY"), *formatKeyRecord({"Ada Lovelace", 1}));
  EXPECT_TRUE(board.showed("Your application is pending validation. Please try back later."));
  EXPECT_FALSE(board.exists("CALLER.LOG"));
}

TEST(ApplicationCall, DuplicateNameIsRefused) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", "X")});
  applyFromNew(board, "ada lovelace");
  board.when("Apply for System Usership (Y/n)? ", "N");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_TRUE(board.showed("Your name is already in our userfile."));
  EXPECT_EQ(board.file("USERFILE.DAT").size(), 512u);
  EXPECT_FALSE(board.exists("NEWUSER.LOG"));
}

TEST(ApplicationCall, TrashCanWordAsLastNameInAnyCaseIsRefusedButPartsOfNamesAreNot) {
  LocalBoard board;
  board.put("TRASH.CAN", "SYSOP\r\nroot\r\n");
  applyFromNew(board, "joe root");
  answerQuestions(board, "joe rootbeer");
  board.when("Are you ready to log on (Y/n)? ", "N");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_TRUE(board.showed("Unauthorized text detected in your name: ROOT\r\n"));
  EXPECT_EQ(parseUserRecord(board.file("USERFILE.DAT")).fields[1], "Joe Rootbeer");
  EXPECT_EQ(board.file("USERFILE.DAT").size(), 512u);
}

TEST(ApplicationCall, AnswerChecksAndTheProposedName) {
  LocalBoard board;
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "grace hopper\r");
  board.when("Apply for System Usership (Y/n)? ", "Y");
  board.when("Apply for System Usership (Y/n)? ", "Y");
  // The proposed name is typed in; a letter replaces it.
  board.when("Name      : ", "\x18grace\r");
  board.when("Please Reenter your first AND last name.", "");
  board.when("Name      : ", "\r");
  board.when("Computer  : ", "\r");
  board.when("Computer  : ", "x\r");
  board.when("The length of the entered data is too short. (Minimum length = 2\r\n", "");
  board.when("Computer  : ", "\r");
  board.when("Computer  : ", "\r");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  // Three empty answers in one pass end the call without a record.
  EXPECT_FALSE(board.exists("USERFILE.DAT") && board.file("USERFILE.DAT").size() > 0);
  EXPECT_TRUE(board.showed("Grace Hopper\xdb\b"));
  EXPECT_FALSE(board.showed("KEY TIMEOUT"));
}

}  // namespace
}  // namespace orva
