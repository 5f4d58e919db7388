#pragma once
#include <string>

namespace orva {

struct CallClock {
  double callStart = 0;        // seconds since midnight; 0 once the call passed midnight
  double midnightCarry = 0;
  int elapsedSeconds = 0;
  int timeLimitMinutes = 0;
  int minutesUsedToday = 0;
  bool timeExpired = false;
  int haltStart = 0;
  int haltedSeconds = 0;
  std::string todayText;       // MM-DD-YY
  std::string nowText;         // HH:MM
  std::string timeLeftTag;
};

}  // namespace orva
