#include <gtest/gtest.h>

#include "users/user_calls.h"

namespace orva {
namespace {

using testing::account;
using testing::addAccounts;
using testing::shows;
using testing::startLocal;
using testing::tail;

void answerQuestions(SimCall& board, const std::string& name) {
  board.when("Apply for System Usership (Y/n)? ").type("Y");
  board.when("Name      : ").type(name + "\r");
  board.when("Computer  : ").type("pc\r");
  board.when("City      : ").type("york\r");
  board.when("State     : ").type("ny\r");
  board.when("Zip Code  : ").type("10001\r");
  board.when("Area Code : ").type("212\r");
  board.when("Phone No. : ").type("5551234\r");
  board.when("Password  : ").type("secret\r");
  board.when("Is the above data correct (Y/n)? ").type("Y");
}

void applyFromNew(SimCall& board, const std::string& name) {
  board.when("Waiting for User").type(" ");
  board.when("Please enter your name: ").type("new\r");
  board.when("Apply for System Usership (Y/n)? ").type("Y");
  answerQuestions(board, name);
}

TEST(ApplicationCall, DefaultAccessZeroLeavesTheAccountPendingAtTheNextCall) {
  SimCall board{"starter-board"};
  startLocal(board);
  testing::setConfig(board, "Default Message Access", "0");
  applyFromNew(board, "ada lovelace");
  // The next start runs the sort step the application asked for; then the account is found by name, and
  // refused as pending.
  board.when("Waiting for User").type(" ");
  board.when("Please enter your name: ").type("ada lovelace;secret\r");
  board.passes(2).run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_TRUE(shows(board, "Your System validation is now pending."));
  EXPECT_EQ(parseUserRecord(board.file("USERFILE.DAT").bytes()).fields[9], "0");
  EXPECT_FALSE(board.file("SORTUF.FLG").exists());
  EXPECT_EQ(board.file("USERFILE.KEY").bytes(), *formatKeyRecord({"Ada Lovelace", 1}));
  EXPECT_TRUE(shows(board, "Your application is pending validation. Please try back later."));
  EXPECT_FALSE(board.file("CALLER.LOG").exists());
}

TEST(ApplicationCall, DuplicateNameIsRefused) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", "X")});
  applyFromNew(board, "ada lovelace");
  board.when("Apply for System Usership (Y/n)? ").type("N");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_TRUE(shows(board, "Your name is already in our userfile."));
  EXPECT_EQ(board.file("USERFILE.DAT").bytes().size(), 512u);
  EXPECT_FALSE(board.file("NEWUSER.LOG").exists());
}

TEST(ApplicationCall, TrashCanWordAsLastNameInAnyCaseIsRefusedButPartsOfNamesAreNot) {
  SimCall board{"starter-board"};
  startLocal(board);
  board.writeFile("TRASH.CAN", "SYSOP\r\nroot\r\n");
  applyFromNew(board, "joe root");
  answerQuestions(board, "joe rootbeer");
  board.when("Are you ready to log on (Y/n)? ").type("N");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_TRUE(shows(board, "Unauthorized text detected in your name: ROOT\r\n"));
  EXPECT_EQ(parseUserRecord(board.file("USERFILE.DAT").bytes()).fields[1], "Joe Rootbeer");
  EXPECT_EQ(board.file("USERFILE.DAT").bytes().size(), 512u);
}

TEST(ApplicationCall, AnswerChecksAndTheProposedName) {
  SimCall board{"starter-board"};
  startLocal(board);
  board.when("Waiting for User").type(" ");
  board.when("Please enter your name: ").type("grace hopper\r");
  board.when("Apply for System Usership (Y/n)? ").type("Y");
  board.when("Apply for System Usership (Y/n)? ").type("Y");
  // The proposed name is typed in; a letter replaces it.
  board.when("Name      : ").type("\x18grace\r");
  board.when("Please Reenter your first AND last name.").type("");
  board.when("Name      : ").type("\r");
  board.when("Computer  : ").type("\r");
  board.when("Computer  : ").type("x\r");
  board.when("The length of the entered data is too short. (Minimum length = 2\r\n").type("");
  board.when("Computer  : ").type("\r");
  board.when("Computer  : ").type("\r");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  // Three empty answers in one pass end the call without a record.
  EXPECT_FALSE(board.file("USERFILE.DAT").exists() && board.file("USERFILE.DAT").bytes().size() > 0);
  EXPECT_TRUE(shows(board, "Grace Hopper\xdb\b"));
  EXPECT_FALSE(shows(board, "KEY TIMEOUT"));
}

}  // namespace
}  // namespace orva
