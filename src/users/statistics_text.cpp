/*
 * Words a count of minutes and works out a percentage for the statistics page, keeping no state.
 */
#include "users/statistics_text.h"

#include <algorithm>
#include <cmath>

#include "terminal/output.h"

namespace orva {

std::string timeTodayText(long minutes) {
  const long hours = minutes / 60, rest = minutes % 60;
  return std::to_string(hours) + " " + (minutes >= 60 && minutes <= 119 ? "hour" : "hrs") + numberText(rest) + " " +
         (rest == 1 ? "min" : "mins");
}

// Halves round up: 90 minutes used of 720 are 12.5 percent, returned as 13.
long usagePercent(long minutesUsed, double minutesSinceMidnight) {
  return std::lround(static_cast<double>(minutesUsed) / std::max(minutesSinceMidnight, 1.0) * 100);
}

}  // namespace orva
