#include <gtest/gtest.h>

#include "users/user_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers of users/user_calls.h

// Entering "new" at the logon instead of a name leads to the application. This only queues the
// answers, so a caller can add more before run().
void applyFromNew(SimCall& board, const std::string& name) {
  logOnLocally(board, "new");
  board.when("Apply for System Usership (Y/n)? ").type("Y");
  answerApplication(board, name);
}

TEST(ApplicationCall, DefaultAccessZeroLeavesTheAccountPendingAtTheNextCall) {
  SimCall board{"starter-board"};
  startLocal(board);
  testing::setConfig(board, "Default Message Access", "0");
  applyFromNew(board, "ada lovelace");
  // The next start runs the sort step the application asked for; then the account is found by name, and
  // refused as pending.
  logOnLocally(board, "ada lovelace;secret");
  // Two passes are two starts of the program: the first stores the application, the second sorts
  // and then meets the logon queued above.
  board.passes(2).run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_TRUE(shows(board, "Your System validation is now pending."));
  EXPECT_EQ(parseUserRecord(board.file("USERFILE.DAT").bytes()).fields[userField::messageAccess], "0");
  // The flag asks for the sort and is gone once that is done. The index then holds a single key,
  // which leads to record 1.
  EXPECT_FALSE(board.file("SORTUF.FLG").exists());
  EXPECT_EQ(board.file("USERFILE.KEY").bytes(), *formatKeyRecord({"Ada Lovelace", 1}));
  EXPECT_TRUE(shows(board, "Your application is pending validation. Please try back later."));
  EXPECT_FALSE(board.file("CALLER.LOG").exists());
}

TEST(ApplicationCall, DuplicateNameIsRefused) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", "X")});
  // The name is typed in small letters and still matches the stored "Ada Lovelace". The question
  // then comes again, and N ends the call.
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
  // The refusal leads back to the form, so only the answers are queued again, without a logon.
  // "Rootbeer" passes because whole words are compared.
  answerApplication(board, "joe rootbeer");
  board.when("Are you ready to log on (Y/n)? ").type("N");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_TRUE(shows(board, "Unauthorized text detected in your name: ROOT\r\n"));
  EXPECT_EQ(parseUserRecord(board.file("USERFILE.DAT").bytes()).fields[userField::userName], "Joe Rootbeer");
  EXPECT_EQ(board.file("USERFILE.DAT").bytes().size(), 512u);
}

TEST(ApplicationCall, AnswerChecksAndTheProposedName) {
  SimCall board{"starter-board"};
  startLocal(board);
  logOnLocally(board, "grace hopper");
  board.when("Apply for System Usership (Y/n)? ").type("Y");
  board.when("Apply for System Usership (Y/n)? ").type("Y");
  // The proposed name is typed in; a letter replaces it.
  board.when("Name      : ").type("\x18grace\r");
  board.when("Please Reenter your first AND last name.").type("");
  // The single word was refused, and ENTER alone now takes the proposed name, so this does not
  // count as an empty answer.
  board.when("Name      : ").type("\r");
  board.when("Computer  : ").type("\r");
  board.when("Computer  : ").type("x\r");
  board.when("The length of the entered data is too short. (Minimum length = 2\r\n").type("");
  // With the first ENTER at this prompt and the next one, this makes three empty answers. The too
  // short "x" between them does not start the count again.
  board.when("Computer  : ").type("\r");
  board.when("Computer  : ").type("\r");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  // Three empty answers in one pass end the call without a record.
  EXPECT_FALSE(board.file("USERFILE.DAT").exists() && board.file("USERFILE.DAT").bytes().size() > 0);
  // The block and the backspace after the name are the cursor drawn behind the proposed text.
  EXPECT_TRUE(shows(board, "Grace Hopper\xdb\b"));
  EXPECT_FALSE(shows(board, "KEY TIMEOUT"));
}

// Nothing is refused at the name prompt, but the name offered from there is an answer like any other:
// what the application refuses as it is typed does not reach the record by ENTER either.
TEST(ApplicationCall, TheProposedNameLosesWhatTheNameQuestionRefuses) {
  SimCall board{"starter-board"};
  startLocal(board);
  logOnLocally(board, "ev`e $(o'x),a");
  board.when("Apply for System Usership (Y/n)? ").type("Y");
  answerApplication(board, "");
  board.when("Are you ready to log on (Y/n)? ").type("N");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_NE(withoutStatusLine(board).find("Name      : Eve oxa"), std::string::npos);
  EXPECT_EQ(parseUserRecord(board.file("USERFILE.DAT").bytes()).fields[userField::userName], "Eve Oxa");
  EXPECT_NE(board.file("NEWUSER.LOG").bytes().find("Eve Oxa "), std::string::npos);
}

}  // namespace
}  // namespace orva
