/*
 * Runs the simulated board across calls, midnight and restarts, and compares the statistics files
 * byte for byte. Each test lays down the files of an earlier state, queues any keys to be typed,
 * and lets board.run() play the clock and the script. The date on the first line of STATUS.LOG
 * decides whether the board goes on counting or first moves the old figures to YESTRDAY.LOG. The
 * daily event and the index rebuild depend on flag files in the same way: it is their presence
 * that counts, so they are written empty.
 */
#include <gtest/gtest.h>

#include "users/user_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers of users/user_calls.h

// The length is given because the key code begins with a NUL byte; built from the literal alone,
// the string would be empty.
const std::string altF10("\0q", 2);

// STATUS.LOG is dated the day before the call, so its 12 lines move to YESTRDAY.LOG, where the
// split name makes them 13. In the new file the total goes from 40 to 41 and the day's figures
// restart at 0.
TEST(StatisticsCall, FirstCallOfANewDayRollsTheStatisticsOver) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  board.writeFile("STATUS.LOG", "12-21-26\r\nSmith, John\r\n21:30\r\n12\r\n40\r\n3\r\n5\r\n17\r\n1\r\n2\r\n75\r\n1\r\n");
  board.writeFile("DSZ.LOG", "Z 1234 2400 bps 230 cps 0 errors 0 1024 FILE.ZIP\r\n");
  logOnLocally(board, "ada lovelace;secret");
  logOffAfterWelcome(board);
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  // Yesterday's file is the old one read field by field: the comma splits the last caller's name.
  EXPECT_EQ(board.file("YESTRDAY.LOG").bytes(),
            "12-21-26\r\nSmith\r\nJohn\r\n21:30\r\n12\r\n40\r\n3\r\n5\r\n17\r\n1\r\n2\r\n75\r\n1\r\n");
  EXPECT_FALSE(board.file("DSZ.LOG").exists());
  // The total goes on; the call counted before the roll-over is lost from today's calls.
  EXPECT_EQ(board.file("STATUS.LOG").bytes(),
            "12-22-26\r\nAda Lovelace\r\n10:00\r\n0\r\n41\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

// With today's date already in the file, the total goes from 40 to 41 and today's calls from 3 to
// 4. The fourth line is replaced, not added to: 12 becomes 0 for a call that takes no time.
TEST(StatisticsCall, SameDayCallsAreCounted) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  board.writeFile("STATUS.LOG", "12-22-26\r\nBo Li\r\n09:30\r\n12\r\n40\r\n3\r\n5\r\n17\r\n1\r\n2\r\n75\r\n1\r\n");
  logOnLocally(board, "ada lovelace;secret");
  logOffAfterWelcome(board);
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_EQ(board.file("STATUS.LOG").bytes(),
            "12-22-26\r\nAda Lovelace\r\n10:00\r\n0\r\n41\r\n4\r\n5\r\n17\r\n1\r\n2\r\n75\r\n1\r\n");
  EXPECT_FALSE(board.file("YESTRDAY.LOG").exists());
}

// Counts a damaged file or an editor left at the edges of the number range stay there: nothing overflows.
TEST(StatisticsCall, CountsAtTheEdgesOfTheRangeStayThere) {
  SimCall board{"starter-board"};
  startLocal(board);
  // The last call is dated today, unlike the helper's default, so the record comes from a user who
  // has already called on this day.
  UserRecord ada = account("Ada Lovelace", hashPassword("SECRET"), "AB12", "12-22-26");
  ada.fields[userField::callCount] = "99999999999";
  ada.fields[userField::minutesToday] = "-99999999999";
  addAccounts(board, {ada});
  board.writeFile("STATUS.LOG",
                  "12-22-26\r\nBo Li\r\n09:30\r\n12\r\n2147483647\r\n2147483647\r\n5\r\n17\r\n1\r\n2\r\n2147483647\r\n1\r\n");
  logOnLocally(board, "ada lovelace;secret");
  // "Y" puts the extreme counts through the statistics display too, which is why
  // logOffAfterWelcome, which answers "N", is not used here.
  board.when("Display User and System Stats (Y/n)? ").type("Y");
  board.when("-- More: ENTER goes on, SPACE stops --").type("\r");
  board.when("MAIN MENU: ");
  // 90 seconds from 10:00:00 make one full minute. The call ends at 10:01, and the day has then
  // had 10 * 60 + 1 = 601 minutes, the value that replaces 2147483647 in STATUS.LOG.
  board.after(90).type("G");
  board.when("(N/y/abort)? ").type("N");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  const UserRecord stored = parseUserRecord(board.file("USERFILE.DAT").bytes());
  EXPECT_EQ(stored.fields[userField::callCount], "2147483647");
  EXPECT_EQ(stored.fields[userField::minutesToday], "-2147483647");
  // Today's minutes never exceed the minutes the day has had.
  EXPECT_EQ(board.file("STATUS.LOG").bytes(),
            "12-22-26\r\nAda Lovelace\r\n10:01\r\n1\r\n2147483647\r\n2147483647\r\n5\r\n17\r\n1\r\n2\r\n601\r\n1\r\n");
}

TEST(StatisticsCall, DailyEventRunsAtTheLastSecondWhenTheFlagFileExists) {
  SimCall board{"starter-board"};
  startLocal(board);
  // Four seconds before midnight, with no caller on the line, so the run only has to let the clock
  // reach the day's last second.
  board.startAt("2026-12-22T23:59:56");
  board.writeFile("EVENT.FLG", "");
  // The batch file leaves EVENT.RAN behind as proof that it was really run, not just announced on
  // the screen.
  board.writeFile("EVENT.BAT", "echo ran > EVENT.RAN\n");
  board.run();
  EXPECT_TRUE(shows(board, "Processing daily event file."));
  EXPECT_TRUE(board.file("EVENT.RAN").exists());
}

// EVENT.BAT is present but EVENT.FLG is not: the batch file alone must not trigger the event, and
// the board returns to its waiting screen.
TEST(StatisticsCall, WithoutTheFlagFileTheLastSecondOnlyRestarts) {
  SimCall board{"starter-board"};
  startLocal(board);
  board.startAt("2026-12-22T23:59:56");
  board.writeFile("EVENT.BAT", "echo ran > EVENT.RAN\n");
  board.run();
  EXPECT_FALSE(shows(board, "Processing daily event file."));
  EXPECT_FALSE(board.file("EVENT.RAN").exists());
  EXPECT_TRUE(shows(board, "Waiting for User"));
}

TEST(StatisticsCall, SortStepAtStartRebuildsTheIndexAndRemovesTheFlag) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Zed Last", "A"), account("ada lovelace", "B")});
  // Appends a blank record as number 3 and Mary Jones as number 4. The index must leave out the
  // blank one yet still count its place, so Mary keeps number 4.
  board.writeFile("USERFILE.DAT", board.file("USERFILE.DAT").bytes() + testing::recordBytes(parseUserRecord(blankUserRecordBytes())) +
                                testing::recordBytes(account("Mary Jones", "C")));
  // Empties the index that addAccounts built, so the entries found afterwards can only come from
  // the board's own sort step.
  board.writeFile("USERFILE.KEY", "");
  board.writeFile("SORTUF.FLG", "");
  board.when("Waiting for User").type(altF10);
  board.run();
  EXPECT_FALSE(board.file("SORTUF.FLG").exists());
  // The order ignores case: by plain byte values "ada lovelace" would come after "Zed Last".
  EXPECT_EQ(board.file("USERFILE.KEY").bytes(),
            *formatKeyRecord({"ada lovelace", 2}) + *formatKeyRecord({"Mary Jones", 4}) + *formatKeyRecord({"Zed Last", 1}));
}

TEST(StatisticsCall, CallPastMidnightRollsOverDuringTheCallAndRunsTheEventAfterIt) {
  SimCall board{"starter-board"};
  startLocal(board, "2026-12-22T23:58:00");
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  board.writeFile("EVENT.FLG", "");
  board.writeFile("EVENT.BAT", "echo ran > EVENT.RAN\n");
  logOnLocally(board, "ada lovelace;secret");
  board.when("Display User and System Stats (Y/n)? ").type("N");
  board.when("MAIN MENU: ");
  // The call is held open past midnight. It began at 23:58 and ends at 00:01, so the caller log
  // shows 3 minutes, under the new date.
  board.at("00:01:00").type("G");
  board.when("(N/y/abort)? ").type("N");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_TRUE(board.file("EVENT.RAN").exists());
  EXPECT_TRUE(shows(board, "Processing daily event file."));
  EXPECT_EQ(board.file("YESTRDAY.LOG").line(1), "12-22-26");
  EXPECT_EQ(board.file("STATUS.LOG").line(1), "12-23-26");
  EXPECT_EQ(board.file("CALLER.LOG").line(1).substr(40), "23:58/00:01  12-23-26 19200    3");
}

}  // namespace
}  // namespace orva
