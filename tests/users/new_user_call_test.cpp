/*
 * Plays two new-user applications through the simulated board, one from the local keyboard and one
 * over a 2400 connection. Prompts and answers are queued in the order the board asks for them,
 * then run() plays the call. The first test judges the files left at the end, the second the state
 * of the disk in mid-call.
 */
#include <gtest/gtest.h>

#include "users/user_calls.h"

#include "records/password.h"
#include "records/user_record.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers of users/user_calls.h

void applyAs(SimCall& board, const std::string& typedName) {
  logOnLocally(board, typedName);
  // The same question comes twice: this "Y" takes the offer, and answerApplication queues another
  // for the application's own.
  board.when("Apply for System Usership (Y/n)? ").type("Y");
  answerApplication(board, "");
}

TEST(NewUserCall, AppliesLogsOnAtOnceAndLogsOff) {
  SimCall board{"starter-board"};
  startLocal(board);
  // The name is only typed here, at logon; the application takes it over with ENTER, so three
  // blanks and mixed case must still end up as "Ada Lovelace" in the record.
  applyAs(board, "ada   LOVELACE");
  board.when("Are you ready to log on (Y/n)? ").type("Y");
  logOffAfterWelcome(board);
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);

  EXPECT_TRUE(shows(board, "Userfile not found."));
  EXPECT_TRUE(shows(board, "Ye Olde ORVA Application"));
  EXPECT_TRUE(shows(board, "No duplicate username found."));
  EXPECT_TRUE(shows(board, "ORVANET Starter Board Welcomes Ada Lovelace!"));
  EXPECT_TRUE(shows(board, "Opening Bulletin"));

  UserRecord record = parseUserRecord(board.file("USERFILE.DAT").bytes());
  // 512 bytes is a single record, so the one parsed from the start of the file is the applicant's.
  EXPECT_EQ(board.file("USERFILE.DAT").bytes().size(), 512u);
  // Fields count from 1, so entry 0 is a filler. The values are the tidied answers: "new  york"
  // becomes "New York", "5551234" becomes "555-1234".
  const char* expected[] = {"", "Ada Lovelace", "Amiga 500", "New York", "NY", "10001", "212", "555-1234"};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(record.fields[i], expected[i]) << i;
  EXPECT_TRUE(isPasswordHash(record.fields[userField::password])) << record.fields[userField::password];
  // The password was typed as "secret", so letter case must not matter.
  EXPECT_TRUE(passwordMatches(record.fields[userField::password], "SECRET"));
  EXPECT_EQ(record.fields[userField::messageAccess], "ABCDEF12345");
  EXPECT_EQ(record.fields[userField::transferAccess], "ABC");
  EXPECT_EQ(record.fields[userField::lastCallDate], "12-22-26");
  EXPECT_EQ(record.fields[userField::callCount], "1");
  EXPECT_TRUE(board.file("SORTUF.FLG").exists());

  EXPECT_EQ(board.file("NEWUSER.LOG").bytes(), "Ada Lovelace         New York/NY             12-22-26 - 10:00\r\n");
  std::string callerLog = board.file("CALLER.LOG").bytes();
  EXPECT_EQ(callerLog.substr(0, 40), "Ada Lovelace        New York, NY        ");
  // One line of 72 characters plus CR LF: the call is logged exactly once.
  EXPECT_EQ(callerLog.size(), 74u) << callerLog;
}

// The board can be stopped at any instant (killed, the power gone): from the moment the new record is in
// the user file, the next start must rebuild the index, or the applicant is locked out of her account.
TEST(NewUserCall, TheIndexRebuildIsDueBeforeTheNewRecordIsOnTheDisk) {
  SimCall board{"starter-board"};
  board.startAt("2026-12-22T10:00:00").answerInstantly();
  board.connect("CONNECT 2400").when("Would you like Ansi Color/Graphics (ENTER=No)? ").type("N");
  board.when("Please enter your name: ").type("ada lovelace\r");
  board.when("Apply for System Usership (Y/n)? ").type("Y");   // the offer, then the application's own
  answerApplication(board, "");
  // Filled in by the step below while run() is playing, so they must outlive that call.
  bool checked = false, rebuildDue = false;
  std::size_t recordBytes = 0;
  // Takes the snapshot when this text arrives; after run() a flag written late would look the same
  // as one written in time.
  board.when("Adding you into the system userfiles... \r\n").then([&](SimPlatform&) {
    checked = true;
    recordBytes = board.file("USERFILE.DAT").bytes().size();
    rebuildDue = board.file("SORTUF.FLG").exists();
  });
  board.when("Are you ready to log on (Y/n)? ").type("N");
  board.run();
  // Comes first because a step that never fired would leave 0 and false, which say nothing about
  // the disk.
  ASSERT_TRUE(checked) << board.callerPlainText();
  EXPECT_EQ(recordBytes, 512u);
  EXPECT_TRUE(rebuildDue);
}

}  // namespace
}  // namespace orva
