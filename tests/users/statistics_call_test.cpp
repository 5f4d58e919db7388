#include <gtest/gtest.h>

#include "local_board.h"
#include "user_fixtures.h"

namespace orva {
namespace {

using testing::account;
using testing::addAccounts;
using testing::LocalBoard;

const std::string altF10("\0q", 2);

void callAndLogOff(LocalBoard& board) {
  board.when("Waiting for User", " ");
  board.when("Please enter your name: ", "ada lovelace;secret\r");
  board.when("Display User and System Stats (Y/n)? ", "N");
  board.when("MAIN MENU: ", "G");
  board.when("(N/y/abort)? ", "N");
}

TEST(StatisticsCall, FirstCallOfANewDayRollsTheStatisticsOver) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  board.put("STATUS.LOG", "12-21-26\r\nSmith, John\r\n21:30\r\n12\r\n40\r\n3\r\n5\r\n17\r\n1\r\n2\r\n75\r\n1\r\n");
  board.put("DSZ.LOG", "Z 1234 2400 bps 230 cps 0 errors 0 1024 FILE.ZIP\r\n");
  callAndLogOff(board);
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  // Yesterday's file is the old one read field by field: the comma splits the last caller's name.
  EXPECT_EQ(board.file("YESTRDAY.LOG"),
            "12-21-26\r\nSmith\r\nJohn\r\n21:30\r\n12\r\n40\r\n3\r\n5\r\n17\r\n1\r\n2\r\n75\r\n1\r\n");
  EXPECT_FALSE(board.exists("DSZ.LOG"));
  // The total goes on; the call counted before the roll-over is lost from today's calls.
  EXPECT_EQ(board.file("STATUS.LOG"),
            "12-22-26\r\nAda Lovelace\r\n10:00\r\n0\r\n41\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST(StatisticsCall, SameDayCallsAreCounted) {
  LocalBoard board;
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  board.put("STATUS.LOG", "12-22-26\r\nBo Li\r\n09:30\r\n12\r\n40\r\n3\r\n5\r\n17\r\n1\r\n2\r\n75\r\n1\r\n");
  callAndLogOff(board);
  board.run(1);
  ASSERT_TRUE(board.scriptDone()) << board.tail();
  EXPECT_EQ(board.file("STATUS.LOG"),
            "12-22-26\r\nAda Lovelace\r\n10:00\r\n0\r\n41\r\n4\r\n5\r\n17\r\n1\r\n2\r\n75\r\n1\r\n");
  EXPECT_FALSE(board.exists("YESTRDAY.LOG"));
}

TEST(StatisticsCall, DailyEventRunsAtTheLastSecondWhenTheFlagFileExists) {
  LocalBoard board;
  board.virtualClock().set(2026, 12, 22, 23, 59, 56);
  board.put("EVENT.FLG", "");
  board.put("EVENT.BAT", "echo ran > EVENT.RAN\n");
  board.run(1);
  EXPECT_TRUE(board.showed("Processing daily event file."));
  EXPECT_TRUE(board.exists("EVENT.RAN"));
}

TEST(StatisticsCall, WithoutTheFlagFileTheLastSecondOnlyRestarts) {
  LocalBoard board;
  board.virtualClock().set(2026, 12, 22, 23, 59, 56);
  board.put("EVENT.BAT", "echo ran > EVENT.RAN\n");
  board.run(1);
  EXPECT_FALSE(board.showed("Processing daily event file."));
  EXPECT_FALSE(board.exists("EVENT.RAN"));
  EXPECT_TRUE(board.showed("Waiting for User"));
}

TEST(StatisticsCall, SortStepAtStartRebuildsTheIndexAndRemovesTheFlag) {
  LocalBoard board;
  addAccounts(board, {account("Zed Last", "A"), account("ada lovelace", "B")});
  board.put("USERFILE.DAT", board.file("USERFILE.DAT") + testing::recordBytes(parseUserRecord(blankUserRecordBytes())) +
                                testing::recordBytes(account("Mary Jones", "C")));
  board.put("USERFILE.KEY", "");
  board.put("SORTUF.FLG", "");
  board.when("Waiting for User", altF10);
  board.run(1);
  EXPECT_FALSE(board.exists("SORTUF.FLG"));
  EXPECT_EQ(board.file("USERFILE.KEY"),
            *formatKeyRecord({"ada lovelace", 2}) + *formatKeyRecord({"Mary Jones", 4}) + *formatKeyRecord({"Zed Last", 1}));
}

}  // namespace
}  // namespace orva
