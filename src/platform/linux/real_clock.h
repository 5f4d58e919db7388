#pragma once
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace orva {

// The machine's clock, optionally running faster from a chosen start instant (ORVANET_CLOCK_RATE,
// ORVANET_CLOCK_START) so that tests can reach midnight or a time-out without waiting for it.
class RealClock : public Clock {
 public:
  RealClock();  // from the environment
  RealClock(double rate, std::optional<std::time_t> start);

  double secondsSinceMidnight() override;
  DateTime now() override;
  void sleep(double seconds) override;

  // Runs before every sleep: what the board wrote goes out before it pauses.
  void beforeSleep(std::function<void()> step) { beforeSleep_ = std::move(step); }

  double rate() const { return rate_; }
  // Real seconds that a wait of boardSeconds takes.
  double realSecondsFor(double boardSeconds) const override { return boardSeconds / rate_; }
  // The board's time (seconds since the epoch, with fractions) after realElapsed real seconds.
  double boardTimeAfter(double realElapsed) const;

  static double rateFromText(const char* text);                        // 1 unless a positive number
  static std::optional<std::time_t> startFromText(const char* text);   // "YYYY-MM-DDTHH:MM:SS", local
  static DateTime localDateTime(double epochSeconds);
  static double secondsSinceMidnightAt(double epochSeconds);

 private:
  double boardTime() const;

  double rate_;
  bool followsWallClock_;   // plain real time: read the wall clock itself, so suspend and NTP steps count
  double startEpoch_;
  std::chrono::steady_clock::time_point startReal_;
  std::function<void()> beforeSleep_;
  double cachedSecond_ = -1;          // the whole second of the last reading
  double cachedSinceMidnight_ = 0;    // and its local time of day
};

}  // namespace orva
