#pragma once
#include <cmath>

#include "platform/clock.h"

namespace orva {

// A board clock that moves only when the test says so.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double secondsSinceMidnight = 36000) : t_(secondsSinceMidnight) {}
  double secondsSinceMidnight() override { return std::fmod(t_, 86400); }
  DateTime now() override {
    int s = static_cast<int>(secondsSinceMidnight());
    return {2026, 12, 22, s / 3600, s / 60 % 60, s % 60};
  }
  void sleep(double seconds) override { t_ += seconds; }
  void advance(double seconds) { t_ += seconds; }

 private:
  double t_;
};

}  // namespace orva
