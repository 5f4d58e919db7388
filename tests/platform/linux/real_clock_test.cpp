/*
 * Checks how the board's clock takes its rate and start from text and how it turns real seconds
 * into board time. The conversions receive the elapsed time as an argument, so midnight can be
 * crossed without sleeping.
 */
#include "platform/linux/real_clock.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

TEST(RealClock, SettingsFromText) {
  // A null, empty, negative or non-numeric rate, or a number with anything after it, gives 1, the
  // board running at real speed.
  EXPECT_EQ(RealClock::rateFromText(nullptr), 1);
  EXPECT_EQ(RealClock::rateFromText(""), 1);
  EXPECT_EQ(RealClock::rateFromText("60"), 60);
  EXPECT_EQ(RealClock::rateFromText("0.5"), 0.5);
  EXPECT_EQ(RealClock::rateFromText("-3"), 1);
  EXPECT_EQ(RealClock::rateFromText("fast"), 1);
  EXPECT_EQ(RealClock::rateFromText("10x"), 1);
  EXPECT_FALSE(RealClock::startFromText(nullptr));
  EXPECT_FALSE(RealClock::startFromText("1994-01-01"));
  EXPECT_FALSE(RealClock::startFromText("1994-01-01T23:59:00junk"));
  auto start = RealClock::startFromText("1994-03-07T23:59:30");
  ASSERT_TRUE(start);
  DateTime t = RealClock::localDateTime(static_cast<double>(*start));
  EXPECT_EQ(t.year, 1994);
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 7);
  EXPECT_EQ(t.hour, 23);
  EXPECT_EQ(t.minute, 59);
  EXPECT_EQ(t.second, 30);
}

TEST(RealClock, RateScalesTheBoardsTime) {
  auto start = RealClock::startFromText("1994-03-07T23:59:30");
  ASSERT_TRUE(start);
  RealClock clock(60, start);
  // At 60 board seconds to the real second, 360 board seconds last 360 / 60 = 6.
  EXPECT_EQ(clock.realSecondsFor(360), 6);
  double atStart = clock.boardTimeAfter(0);
  EXPECT_DOUBLE_EQ(RealClock::secondsSinceMidnightAt(atStart), 86370);
  // Half a real second at 60 times is 30 board seconds: midnight, the next day.
  double later = clock.boardTimeAfter(0.5);
  EXPECT_DOUBLE_EQ(later - atStart, 30);
  DateTime t = RealClock::localDateTime(later);
  EXPECT_EQ(t.day, 8);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.second, 0);
  // 0.51 * 60 = 30.6 board seconds; 30 of them reach midnight, which leaves 0.6.
  EXPECT_NEAR(RealClock::secondsSinceMidnightAt(clock.boardTimeAfter(0.51)), 0.6, 1e-6);
  EXPECT_EQ(RealClock(0, start).rate(), 1);
}

TEST(RealClock, StartsWhereItIsTold) {
  auto start = RealClock::startFromText("2026-06-01T12:00:00");
  RealClock clock(1, start);
  DateTime t = clock.now();
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.month, 6);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(clock.dateText(), "06-01-2026");
  // Noon is 12 * 3600 = 43200; the clock runs on while the test does, so this is a lower bound.
  EXPECT_GE(clock.secondsSinceMidnight(), 43200);
}

}  // namespace
}  // namespace orva
