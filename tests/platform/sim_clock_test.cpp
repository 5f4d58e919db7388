/*
 * Exercises the virtual clock that the simulated platform runs on. Time moves here through sleep,
 * which carries the date over calendar borders and runs scheduled events at the moments it passes,
 * so results can be compared as exact numbers. Two guards end a run by throwing SimStop: a limit
 * on the elapsed virtual time, and a check for code that goes on reading the time without letting
 * any pass.
 */
#include "platform/sim/sim_clock.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>
#include "platform/sim/sim_stop.h"

namespace orva {
namespace {

// Produces the layout with a T that parseDateTime also reads, so expected moments can be written
// as plain strings. Fractions of a second do not show in it.
std::string text(const DateTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

TEST(SimClock, StartsAtItsStartAndKeepsFractions) {
  SimClock clock;
  EXPECT_EQ(text(clock.now()), "1994-04-02T10:00:00");
  // 10:00 is 10 * 3600 = 36000 seconds after midnight.
  EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 36000);
  clock.sleep(0.25);
  EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 36000.25);
  EXPECT_EQ(text(clock.now()), "1994-04-02T10:00:00");
  // 0.25 + 0.75 makes a whole second. The displayed time moves on only because the first quarter
  // was kept and not rounded away.
  clock.sleep(0.75);
  EXPECT_EQ(text(clock.now()), "1994-04-02T10:00:01");
}

// The last two fields both describe the moment after the sleep: as text, and as seconds since
// midnight with the fraction.
struct Rollover {
  const char* start;
  double sleep;
  const char* after;
  double secondsSinceMidnight;
};

// The two February rows differ only in the year: 1996 has a 29th, 1994 goes straight to March. In
// the 1999 row, 2.5 seconds from 23:59:59 end 1.5 seconds into the new year, which the text shows
// as :01.
TEST(SimClock, SleepCrossesMidnightMonthsYearsAndLeapDays) {
  const Rollover cases[] = {
      {"1994-04-02T23:58:30", 120, "1994-04-03T00:00:30", 30},
      {"1994-04-30T23:59:59", 1, "1994-05-01T00:00:00", 0},
      {"1994-12-31T23:59:59", 1, "1995-01-01T00:00:00", 0},
      {"1999-12-31T23:59:59", 2.5, "2000-01-01T00:00:01", 1.5},
      {"1996-02-28T12:00:00", 86400, "1996-02-29T12:00:00", 43200},
      {"1994-02-28T12:00:00", 86400, "1994-03-01T12:00:00", 43200},
  };
  for (const Rollover& c : cases) {
    SimClock clock(parseDateTime(c.start));
    clock.sleep(c.sleep);
    EXPECT_EQ(text(clock.now()), c.after) << c.start;
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), c.secondsSinceMidnight) << c.start;
  }
}

TEST(SimClock, ParsesDateTimesAndRefusesAnythingElse) {
  EXPECT_EQ(text(parseDateTime("1994-04-02T23:58:30")), "1994-04-02T23:58:30");
  EXPECT_EQ(text(parseDateTime("2001-11-09 01:02:03")), "2001-11-09T01:02:03");
  // Covers a missing time, a missing date, hour 24, month 13, a trailing character and wrong
  // separators; the whole text has to fit, not just its beginning.
  for (const char* bad : {"", "1994-04-02", "1994-04-02T24:00:00", "1994-13-01T00:00:00", "1994-04-02T10:00:00x",
                          "10:00:00", "1994/04/02T10:00:00"}) {
    EXPECT_THROW(parseDateTime(bad), std::invalid_argument) << bad;
  }
}

TEST(SimClock, TimeOfDayMeansItsNextOccurrence) {
  SimClock clock(parseDateTime("1994-04-02T23:58:30"));
  EXPECT_DOUBLE_EQ(clock.elapsedAtTimeOfDay(23, 59, 59), 89);
  // 00:00:30 has already passed on the starting day, so the next day's is meant: 90 seconds to
  // midnight plus 30.
  EXPECT_DOUBLE_EQ(clock.elapsedAtTimeOfDay(0, 0, 30), 120);
  EXPECT_DOUBLE_EQ(clock.elapsedAt(parseDateTime("1994-04-03T00:00:00")), 90);
}

TEST(SimClock, EventsRunInTimeOrderAsTimePassesThem) {
  SimClock clock;
  std::vector<std::string> seen;
  auto note = [&](const char* what) { return [&seen, &clock, what] { seen.push_back(what + std::string("@") + std::to_string(static_cast<int>(clock.elapsed()))); }; };
  clock.schedule(30, note("b"));
  clock.schedule(10, note("a"));
  clock.schedule(30, note("c"));   // same moment: in the order scheduled
  clock.schedule(100, note("late"));
  // This event adds another while the sleep below is still under way. It counts from the event's
  // own time, 10 + 5 = 15, so the sleep has to notice events added during it and run this one
  // before those at 30.
  clock.schedule(10, [&] { clock.scheduleIn(5, note("chained")); });
  clock.sleep(60);
  EXPECT_EQ(seen, (std::vector<std::string>{"a@10", "chained@15", "b@30", "c@30"}));
  EXPECT_DOUBLE_EQ(clock.elapsed(), 60);
  // The sleep ended at 60, so the event at 100 is still waiting and has not run.
  EXPECT_DOUBLE_EQ(clock.nextEventAt(), 100);
}

TEST(SimClock, StopsAtTheSafetyLimit) {
  SimClock clock;
  clock.setLimit(3600);
  clock.sleep(3599);
  try {
    // 3599 + 2 would pass the limit of 3600. The clock stops exactly at the limit, as the check
    // after the catch shows, and not at 3601.
    clock.sleep(2);
    FAIL() << "no stop";
  } catch (const SimStop& stop) {
    EXPECT_EQ(stop.reason, SimStop::Reason::timeLimit);
  }
  EXPECT_DOUBLE_EQ(clock.elapsed(), 3600);
}

TEST(SimClock, DefaultLimitIsThreeVirtualDays) {
  SimClock clock;
  // 3 * 86400 - 1 = 259199 seconds is one short of the limit, so this sleep passes and the next
  // one throws.
  clock.sleep(3 * 86400 - 1);
  EXPECT_THROW(clock.sleep(2), SimStop);
}

TEST(SimClock, PollingWithoutEverWaitingIsStoppedAsSpinning) {
  SimClock clock;
  try {
    // The loop has no exit of its own; the exception from the clock is what ends it.
    for (;;) clock.secondsSinceMidnight();
  } catch (const SimStop& stop) {
    EXPECT_EQ(stop.reason, SimStop::Reason::spinning);
  }
  // Waiting in between is no spinning.
  for (int i = 0; i < 6'000'000; ++i) {
    clock.secondsSinceMidnight();
    // With a sleep on every thousandth pass, six million reads go through, so the check has to
    // count reads since the last wait and not in total.
    if (i % 1000 == 0) clock.sleep(0.001);
  }
}

}  // namespace
}  // namespace orva
