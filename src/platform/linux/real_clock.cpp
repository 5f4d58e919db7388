/*
 * Board time comes straight from the system clock or, once a rate or start is set, from
 * steady-clock seconds scaled by the rate and added to the start. Both the date and the time of
 * day are read through boardTime and then converted to local time. Sleeping goes the other way,
 * dividing board seconds by the rate.
 */
#include "platform/linux/real_clock.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orva {

namespace {
double wallClockNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

RealClock::RealClock()
    : RealClock(rateFromText(std::getenv("ORVANET_CLOCK_RATE")), startFromText(std::getenv("ORVANET_CLOCK_START"))) {}

// rate_ is declared first, so followsWallClock_ tests the corrected value: a rate of 0 without a
// start becomes 1 and follows the wall clock.
RealClock::RealClock(double rate, std::optional<std::time_t> start)
    : rate_(rate > 0 ? rate : 1),
      followsWallClock_(rate_ == 1 && !start),
      startEpoch_(start ? static_cast<double>(*start) : wallClockNow()),
      startReal_(std::chrono::steady_clock::now()) {}

double RealClock::rateFromText(const char* text) {
  if (!text || !*text) return 1;
  char* end = nullptr;
  double rate = std::strtod(text, &end);
  return (*end == '\0' && std::isfinite(rate) && rate > 0) ? rate : 1;
}

std::optional<std::time_t> RealClock::startFromText(const char* text) {
  if (!text || !*text) return std::nullopt;
  std::tm t{};
  // Catches text after the seconds: a seventh conversion makes the count 7, and the start is
  // refused.
  char tail = 0;
  if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                  &t.tm_sec, &tail) != 6)
    return std::nullopt;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  // Lets mktime work out whether daylight saving applies on that date.
  t.tm_isdst = -1;
  std::time_t start = std::mktime(&t);
  if (start == static_cast<std::time_t>(-1)) return std::nullopt;
  return start;
}

double RealClock::boardTimeAfter(double realElapsed) const { return startEpoch_ + realElapsed * rate_; }

double RealClock::boardTime() const {
  if (followsWallClock_) return wallClockNow();
  return boardTimeAfter(std::chrono::duration<double>(std::chrono::steady_clock::now() - startReal_).count());
}

DateTime RealClock::localDateTime(double epochSeconds) {
  // Floor, not truncation, keeps times before 1970 in the right second: -0.5 belongs to -1.
  std::time_t whole = static_cast<std::time_t>(std::floor(epochSeconds));
  std::tm t{};
  ::localtime_r(&whole, &t);
  return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

double RealClock::secondsSinceMidnightAt(double epochSeconds) {
  DateTime t = localDateTime(epochSeconds);
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + (epochSeconds - std::floor(epochSeconds));
}

// The local time of day is worked out once for each whole second: the board reads the clock for
// every line it writes.
double RealClock::secondsSinceMidnight() {
  const double t = boardTime();
  const double whole = std::floor(t);
  if (whole != cachedSecond_) {
    cachedSecond_ = whole;
    cachedSinceMidnight_ = secondsSinceMidnightAt(whole);
  }
  return cachedSinceMidnight_ + (t - whole);
}

DateTime RealClock::now() { return localDateTime(boardTime()); }

void RealClock::sleep(double seconds) {
  if (beforeSleep_) beforeSleep_();
  double real = realSecondsFor(seconds);
  // Written this way round, the test also turns away NaN.
  if (!(real > 0)) return;
  // For example, 2.5 board seconds at rate 2 are 1.25 real ones: 1 s and 250000000 ns.
  timespec wait{static_cast<std::time_t>(real), static_cast<long>((real - std::floor(real)) * 1e9)};
  // A signal leaves the unslept remainder in wait, so the loop resumes instead of starting over.
  while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

}  // namespace orva
