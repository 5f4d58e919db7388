#pragma once
#include <string>

namespace orva {

struct DateTime {
  int year = 1994, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double secondsSinceMidnight() = 0;   // with fractions
  virtual DateTime now() = 0;
  virtual void sleep(double seconds) = 0;      // a plain wait: no input is looked at
  // The real time that passes while this clock advances by boardSeconds (tests run it fast).
  virtual double realSecondsFor(double boardSeconds) const { return boardSeconds; }

  std::string dateText();   // "MM-DD-YYYY", as the DOS date reads
  std::string timeText();   // "HH:MM:SS"
};

}  // namespace orva
