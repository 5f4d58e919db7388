/*
 * Checks that Clock writes dates as month-day-year and times on the 24-hour clock, both padded
 * with zeros to two digits, by feeding it fixed moments so that the expected texts do not depend
 * on today.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime t) : t_(t) {}
  double secondsSinceMidnight() override { return t_.hour * 3600 + t_.minute * 60 + t_.second; }
  DateTime now() override { return t_; }
  void sleep(double) override {}

 private:
  DateTime t_;
};

TEST(Clock, DateAndTimeTexts) {
  FixedClock morning(DateTime{1994, 3, 7, 9, 5, 2});
  EXPECT_EQ(morning.dateText(), "03-07-1994");
  EXPECT_EQ(morning.timeText(), "09:05:02");
  FixedClock late(DateTime{2026, 12, 31, 23, 59, 59});
  EXPECT_EQ(late.dateText(), "12-31-2026");
  EXPECT_EQ(late.timeText(), "23:59:59");
}

}  // namespace
}  // namespace orva
