#pragma once
#include <string>

namespace orva {

// The statistics page's time of the day: "1 hour 5 mins", "2 hrs 1 min", "0 hrs 0 mins".
std::string timeTodayText(long minutes);
// The share of the day so far that callers used, in whole percent. Just after midnight fewer than
// one minute has passed; the day then counts as one minute, so the share never divides by zero.
long usagePercent(long minutesUsed, double minutesSinceMidnight);

}  // namespace orva
