/*
 * Checks the accounting of a caller's time: elapsed seconds, minutes left, the warnings and
 * cut-off, and the clock across midnight. All times come from a virtual clock that moves when a
 * test advances it or the code under test waits, so waits can be measured exactly. Elapsed time is
 * worked out from callStart plus a carry from before midnight, and the remaining minutes are the
 * limit less earlier use and the whole minutes of this call.
 */
#include "terminal/call_clock.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sim_board.h"
#include "terminal/output.h"

namespace orva {
namespace {

const std::string esc = "\x1b[";

// A caller connected at the start of the virtual clock, with the day's limit and earlier minutes.
struct CallerOnLine : SimBoard {
  CallerOnLine(int limitMinutes, int usedToday, DateTime start = SimClock::defaultStart) : SimBoard(start) {
    connectCaller();
    // The start must be set to the clock's present time, or the elapsed seconds would count from
    // midnight.
    board.time.callStart = board.clock().secondsSinceMidnight();
    board.time.timeLimitMinutes = limitMinutes;
    board.time.minutesUsedToday = usedToday;
    buildColours(board);
  }
};

struct WarningCase {
  int minutesIntoCall;
  const char* callerSees;
  bool expired;
};

TEST(CheckTimeLimit, WarnsInTheLastFiveMinutesAndCutsOffPastTheLimit) {
  // Limit 30, 20 used on earlier calls: 10 minutes left at the start of the call.
  const WarningCase cases[] = {
      {0, "", false},
      {4, "", false},
      {5, "\r\nAuto Logoff in 5 minutes.\r\n", false},
      {7, "\r\nAuto Logoff in 3 minutes.\r\n", false},
      {9, "\r\nAuto Logoff in 1 minute.\r\n", false},
      {10, "\r\nAuto Logoff in 0 minute.\r\n", false},
      {11, "\r\nYour daily time limit has been exceeded!\r\n\r\n\x07\x07\x07", true},
  };
  for (const auto& c : cases) {
    CallerOnLine s(30, 20);
    // The extra 30 seconds show that only whole minutes count: at 5:30 the caller still has 10 - 5
    // = 5 minutes. At 10:30 none are left but the call goes on; at 11:30 the result is -1 and it
    // ends.
    s.clock().advanceBy(c.minutesIntoCall * 60 + 30);
    const double before = s.clock().elapsed();
    checkTimeLimit(s.board);
    EXPECT_EQ(s.callerText(), c.callerSees) << c.minutesIntoCall;
    EXPECT_EQ(s.board.time.timeExpired, c.expired) << c.minutesIntoCall;
    // The cut-off waits three seconds after its message, while a warning must not delay the
    // caller.
    EXPECT_DOUBLE_EQ(s.clock().elapsed() - before, c.expired ? 3 : 0) << c.minutesIntoCall;
  }
}

TEST(CheckTimeLimit, WarnsInRedForAnsiCallers) {
  CallerOnLine s(10, 0);
  s.board.out.ansiOn = true;
  // The constructor built the colours with ANSI off, so they have to be built again after the
  // switch.
  buildColours(s.board);
  s.clock().advanceBy(8 * 60);
  checkTimeLimit(s.board);
  EXPECT_EQ(s.callerText(), "\r\n" + esc + "0;1;31;40mAuto Logoff in 2 minutes.\r\n");
}

TEST(CheckTimeLimit, TheLocalSessionHasNoLimit) {
  // These values are far past the limit, and the flag is set beforehand, so the check must
  // actively clear it.
  CallerOnLine s(1, 50);
  s.board.out.localOnly = true;
  s.board.time.timeExpired = true;
  checkTimeLimit(s.board);
  EXPECT_FALSE(s.board.time.timeExpired);
  EXPECT_EQ(s.localText(), "");
}

TEST(CheckTimeLimit, PrivilegeEightAlwaysMeans120Minutes) {
  CallerOnLine s(30, 0);
  // The 8 may stand anywhere in the access string.
  s.board.user.effectiveMessageAccess = "AB128";
  s.board.time.timeLimitMinutes = 300;   // credited minutes are lost at the next check
  // After 60 of 120 minutes there is no warning; 57 more make 117 and leave the 3 that are
  // announced.
  s.clock().advanceBy(60 * 60);
  checkTimeLimit(s.board);
  EXPECT_EQ(s.board.time.timeLimitMinutes, 120);
  EXPECT_EQ(s.callerText(), "");
  s.clock().advanceBy(57 * 60);
  checkTimeLimit(s.board);
  EXPECT_EQ(s.callerText(), "\r\nAuto Logoff in 3 minutes.\r\n");
}

struct TagCase {
  int limit, used, minutesIntoCall;
  const char* tag;
};

TEST(BuildTimeLeftTag, MinutesLeftOrOverTheLimit) {
  // Zero takes the plural and one the singular, on either side of the limit. Overrun is shown as a
  // positive number with a plus: 60 - 30 - 33 = -3 gives "+3 mins".
  const TagCase cases[] = {
      {60, 0, 48, "[12 mins] "}, {60, 59, 0, "[1 min] "}, {60, 30, 30, "[0 mins] "},
      {60, 30, 33, "[+3 mins] "}, {60, 61, 0, "[+1 min] "}, {200, 0, 0, "[200 mins] "},
  };
  for (const auto& c : cases) {
    CallerOnLine s(c.limit, c.used);
    // The 59 seconds must not cost a minute: 48:59 into the call still leaves 12 of 60.
    s.clock().advanceBy(c.minutesIntoCall * 60 + 59);
    buildTimeLeftTag(s.board);
    EXPECT_EQ(s.board.time.timeLeftTag, c.tag) << c.tag;
    EXPECT_EQ(minutesLeft(s.board), c.limit - c.used - c.minutesIntoCall);
  }
}

TEST(BuildTimeLeftTag, WhiteOnBlueThenYellowForAnsiCallers) {
  CallerOnLine s(60, 0);
  s.board.out.ansiOn = true;
  s.clock().advanceBy(15 * 60);
  buildTimeLeftTag(s.board);
  // The blank after the bracket already carries the second colour, so the blue background ends
  // with the bracket.
  EXPECT_EQ(s.board.time.timeLeftTag, esc + "0;1;37;44m[45 mins]" + esc + "0;1;33;40m ");
}

TEST(UpdateElapsed, ACallAcrossMidnightCountsOnWithoutAJump) {
  CallerOnLine s(60, 0, DateTime{1994, 4, 2, 23, 58, 30});
  // Brings the clock to 23:59:30, still on the first day.
  s.clock().advanceBy(60);
  updateElapsed(s.board);
  EXPECT_EQ(s.board.time.elapsedSeconds, 60);
  s.clock().advanceBy(4 * 60);   // 00:03:30 of the next day
  updateElapsed(s.board);
  // The 3-second wait for the new date is part of the call.
  EXPECT_EQ(s.board.time.elapsedSeconds, 303);
  // The start moves to midnight and the 90 seconds from 23:58:30 go into the carry. At 00:03:33,
  // after the wait, that gives 90 + 213 = 303.
  EXPECT_EQ(s.board.time.callStart, 0);
  EXPECT_NEAR(s.board.time.midnightCarry, 90, 0.5);
  s.clock().advanceBy(57);
  updateElapsed(s.board);
  EXPECT_EQ(s.board.time.elapsedSeconds, 360);
  drawClock(s.board);
  // The clock shows the full six minutes, then restores the colour and the cursor position.
  EXPECT_TRUE(s.localText().ends_with("6:00" + esc + "0;1;36;40m" + esc + "u"));
}

TEST(UpdateElapsed, TheLastTwoSecondsOfTheDayAlreadyCountAsMidnight) {
  CallerOnLine s(60, 0, DateTime{1994, 4, 2, 23, 50, 0});
  s.clock().advanceBy(9 * 60 + 58.5);   // 23:59:58.5
  updateElapsed(s.board);
  EXPECT_EQ(s.board.time.callStart, 0);
  // The carry is the full ten minutes to midnight, although the clock had reached only 598.5
  // seconds.
  EXPECT_NEAR(s.board.time.midnightCarry, 600, 0.5);
  EXPECT_EQ(s.board.time.elapsedSeconds, 602);   // 00:00:01.5 after the wait, rounded
}

TEST(CreditHaltedTime, GivesBackWholeMinutesAndCountsEverySecond) {
  CallerOnLine s(60, 0);
  s.clock().advanceBy(100);
  updateElapsed(s.board);
  // The halt starts at second 100, so the 90 seconds that follow are halted time.
  s.board.time.haltStart = s.board.time.elapsedSeconds;
  s.clock().advanceBy(90);
  creditHaltedTime(s.board);
  EXPECT_EQ(s.board.time.timeLimitMinutes, 61);
  EXPECT_EQ(s.board.time.haltedSeconds, 90);
  s.board.time.haltStart = s.board.time.elapsedSeconds;
  s.clock().advanceBy(59);
  creditHaltedTime(s.board);
  // The 59 seconds earn no minute, and the 30 left over from the first halt are not carried: 30 +
  // 59 would have made another one. The total of halted seconds does keep both.
  EXPECT_EQ(s.board.time.timeLimitMinutes, 61);
  EXPECT_EQ(s.board.time.haltedSeconds, 149);
}

TEST(UpdateDateTime, TwoDigitYearAndHoursAndMinutes) {
  SimBoard s(DateTime{2026, 12, 22, 9, 5, 7});
  updateDateTime(s.board);
  EXPECT_EQ(s.board.time.todayText, "12-22-26");
  // The hour is padded with a zero and the seconds are dropped.
  EXPECT_EQ(s.board.time.nowText, "09:05");
}

}  // namespace
}  // namespace orva
