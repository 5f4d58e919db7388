#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include "platform/clock.h"

namespace orva {

// Virtual time for tests: it starts at a given date and time and moves only when the board sleeps or
// waits, jumping straight to the next scheduled event, so an hour of waiting costs no real time.
// It is also the timeline of the simulation: events (a ring, a scripted key, a carrier drop) are
// scheduled at virtual times and run, in time order, as time passes them.
class SimClock : public Clock {
 public:
  static constexpr DateTime defaultStart{1994, 4, 2, 10, 0, 0};
  static constexpr double defaultLimitSeconds = 3 * 86400.0;

  explicit SimClock(DateTime start = defaultStart) : start_(start) {}

  double secondsSinceMidnight() override;
  DateTime now() override;
  void sleep(double seconds) override;

  // Only before anything has been scheduled or time has moved.
  void setStart(DateTime start) { start_ = start; }
  DateTime start() const { return start_; }
  double elapsed() const { return elapsed_; }   // virtual seconds since the start
  // Elapsed seconds at which the clock reads the given moment (negative when it lies before the start).
  double elapsedAt(const DateTime& moment) const;
  // The first time at or after the start whose time of day is hh:mm:ss.
  double elapsedAtTimeOfDay(int hour, int minute, double second) const;

  using Event = std::function<void()>;
  void schedule(double atElapsed, Event event);
  void scheduleIn(double seconds, Event event) { schedule(elapsed_ + seconds, std::move(event)); }
  double nextEventAt() const;              // infinity when nothing is scheduled
  // Runs the events that are due now (scheduled for a time already reached).
  bool runDueEvents();
  // Moves time forward, running every event passed on the way at its own time.
  void advanceTo(double targetElapsed);
  void advanceBy(double seconds) { advanceTo(elapsed_ + seconds); }

  // Virtual time may not pass start + limit: SimStop::timeLimit, so no test can hang in a wait.
  void setLimit(double seconds) { limit_ = seconds; }
  double limit() const { return limit_; }

  // The board asked for something and found nothing. Virtual time only moves when the board waits,
  // so a long run of such polls with no wait in between is a spinning loop: SimStop::spinning.
  void noteIdlePoll();
  void noteProgress() { idlePolls_ = 0; }

 private:
  void moveTo(double elapsed);

  DateTime start_;
  double elapsed_ = 0;
  double limit_ = defaultLimitSeconds;
  std::multimap<std::pair<double, std::uint64_t>, Event> events_;
  std::uint64_t nextSequence_ = 0;
  long idlePolls_ = 0;
};

// Calendar arithmetic on DateTime for the virtual clock.
std::int64_t daysFromCivil(int year, int month, int day);
DateTime dateTimeFromSeconds(std::int64_t secondsSinceEpochDay);
std::int64_t secondsFromDateTime(const DateTime& moment);
// "YYYY-MM-DDTHH:MM:SS" (or with a blank for the T); throws std::invalid_argument otherwise.
DateTime parseDateTime(const std::string& text);

}  // namespace orva
