#include <gtest/gtest.h>

#include "local_board.h"
#include "users/password.h"
#include "users/user_record.h"

namespace orva {
namespace {

using testing::LocalBoard;

void applyAs(LocalBoard& board, const std::string& typedName) {
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", typedName + "\r");
  board.when("Apply for System Usership (Y/n)? ", "Y");
  board.when("Apply for System Usership (Y/n)? ", "Y");
  board.when("Name      : ", "\r");
  board.when("Computer  : ", "amiga 500\r");
  board.when("City      : ", "new  york\r");
  board.when("State     : ", "ny\r");
  board.when("Zip Code  : ", "10001\r");
  board.when("Area Code : ", "212\r");
  board.when("Phone No. : ", "5551234\r");
  board.when("Password  : ", "secret\r");
  board.when("Is the above data correct (Y/n)? ", "Y");
}

TEST(NewUserCall, AppliesLogsOnAtOnceAndLogsOff) {
  LocalBoard board;
  applyAs(board, "ada   LOVELACE");
  board.when("Are you ready to log on (Y/n)? ", "Y");
  board.when("Display User and System Stats (Y/n)? ", "N");
  board.when("MAIN MENU: ", "G");
  board.when("(N/y/abort)? ", "N");
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();

  EXPECT_TRUE(board.showed("Userfile not found."));
  EXPECT_TRUE(board.showed("Ye Olde ORVA Application"));
  EXPECT_TRUE(board.showed("No duplicate username found."));
  EXPECT_TRUE(board.showed("ORVANET Starter Board Welcomes Ada Lovelace!"));
  EXPECT_TRUE(board.showed("Opening Bulletin"));

  UserRecord record = parseUserRecord(board.file("USERFILE.DAT"));
  EXPECT_EQ(board.file("USERFILE.DAT").size(), 512u);
  const char* expected[] = {"", "Ada Lovelace", "Amiga 500", "New York", "NY", "10001", "212", "555-1234"};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(record.fields[i], expected[i]) << i;
  EXPECT_TRUE(isPasswordHash(record.fields[8])) << record.fields[8];
  EXPECT_TRUE(passwordMatches(record.fields[8], "SECRET"));
  EXPECT_EQ(record.fields[9], "ABCDEF12345");
  EXPECT_EQ(record.fields[10], "ABC");
  EXPECT_EQ(record.fields[11], "12-22-26");
  EXPECT_EQ(record.fields[12], "1");
  EXPECT_TRUE(board.exists("SORTUF.FLG"));

  EXPECT_EQ(board.file("NEWUSER.LOG"), "Ada Lovelace         New York/NY             12-22-26 - 10:00\r\n");
  std::string callerLog = board.file("CALLER.LOG");
  EXPECT_EQ(callerLog.substr(0, 40), "Ada Lovelace        New York, NY        ");
  EXPECT_EQ(callerLog.size(), 74u) << callerLog;
}

}  // namespace
}  // namespace orva
