/*
 * Tables of edge values for the two figures shown in the statistics: time used as words, and usage
 * as a percentage.
 */
#include <gtest/gtest.h>

#include "users/statistics_text.h"

namespace orva {
namespace {

// Exactly one hour is "1 hour"; zero and two or more are "hrs". Hours do not wrap at a day: 1440
// minutes give "24 hrs 0 mins".
TEST(TimeTodayText, HourOnlyForTheSecondHourAndMinOnlyForOne) {
  const struct {
    long minutes;
    const char* text;
  } cases[] = {
      {0, "0 hrs 0 mins"},     {1, "0 hrs 1 min"},      {59, "0 hrs 59 mins"},  {60, "1 hour 0 mins"},
      {61, "1 hour 1 min"},    {119, "1 hour 59 mins"}, {120, "2 hrs 0 mins"},  {121, "2 hrs 1 min"},
      {135, "2 hrs 15 mins"},  {1440, "24 hrs 0 mins"},
  };
  for (const auto& c : cases) EXPECT_EQ(timeTodayText(c.minutes), c.text) << c.minutes;
}

TEST(UsagePercent, RoundedShareOfTheDaySoFarAndNoDivisionByZero) {
  const struct {
    long used;
    double sinceMidnight;
    long percent;
  } cases[] = {
      {75, 1215, 6},   {720, 1440, 50}, {1, 3, 33},   {2, 3, 67}, {10, 10, 100},
      {0, 0, 0},       {0, 0.4, 0},     {1, 0.6, 100},   // the first minute of the day counts as one
  };
  for (const auto& c : cases) {
    EXPECT_EQ(usagePercent(c.used, c.sinceMidnight), c.percent) << c.used << "/" << c.sinceMidnight;
  }
}

}  // namespace
}  // namespace orva
