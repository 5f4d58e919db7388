/*
 * Converts between calendar dates and seconds, and keeps a simulation's virtual time as seconds
 * elapsed since a start date. Time goes forward in steps: advanceTo moves to the next event's
 * moment, runs what is due there and goes on to the target. Two limits end a run by throwing
 * SimStop: too much virtual time in moveTo, or too many fruitless polls in noteIdlePoll, whose
 * count returns to zero on progress.
 */
#include "platform/sim/sim_clock.h"
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include "platform/sim/sim_stop.h"

namespace orva {

namespace {
constexpr double secondsPerDay = 86400;
// Polls that find nothing, with no wait between them, before the run counts as spinning.
constexpr long spinLimit = 5'000'000;
}  // namespace

const char* reasonName(SimStop::Reason reason) {
  switch (reason) {
    case SimStop::Reason::passesDone: return "passes done";
    case SimStop::Reason::timeLimit: return "virtual time limit";
    case SimStop::Reason::spinning: return "spinning without waiting";
  }
  return "?";
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(int year, int month, int day) {
  // Years are counted from March, so the leap day falls at the end of one: January and February
  // belong to the year before.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

DateTime dateTimeFromSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // Division rounds toward zero, so moments before 1970 need a borrow: -1 becomes day -1 and 86399
  // seconds, which is 23:59:59 on 31 December 1969.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

std::int64_t secondsFromDateTime(const DateTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

DateTime parseDateTime(const std::string& text) {
  DateTime t;
  char separator = 0;
  int used = 0;
  // The %n is not part of the count of 7; it gives the length read, which must be the whole text,
  // so trailing characters are refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &separator, &t.hour,
                  &t.minute, &t.second, &used) != 7 ||
      static_cast<std::size_t>(used) != text.size() || (separator != 'T' && separator != ' ') || t.month < 1 ||
      t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59) {
    throw std::invalid_argument("not a YYYY-MM-DDTHH:MM:SS date and time: " + text);
  }
  return t;
}

double SimClock::secondsSinceMidnight() {
  // Asking the time counts as a poll, as virtual time stands still in a loop that watches the
  // clock without sleeping.
  noteIdlePoll();
  const double startOfDay = start_.hour * 3600 + start_.minute * 60 + start_.second;
  return std::fmod(startOfDay + elapsed_, secondsPerDay);
}

DateTime SimClock::now() {
  noteIdlePoll();
  return dateTimeFromSeconds(secondsFromDateTime(start_) + static_cast<std::int64_t>(std::floor(elapsed_)));
}

void SimClock::sleep(double seconds) {
  if (seconds > 0) advanceBy(seconds);
}

double SimClock::elapsedAt(const DateTime& moment) const {
  return static_cast<double>(secondsFromDateTime(moment) - secondsFromDateTime(start_));
}

double SimClock::elapsedAtTimeOfDay(int hour, int minute, double second) const {
  const double startOfDay = start_.hour * 3600 + start_.minute * 60 + start_.second;
  double at = hour * 3600 + minute * 60 + second - startOfDay;
  // Already past at the start, so the next day's is meant: from 10:00, 09:00 gives -3600 and then
  // 82800.
  if (at < 0) at += secondsPerDay;
  return at;
}

void SimClock::schedule(double atElapsed, Event event) {
  // The sequence number breaks ties, so events for the same moment run in the order they were
  // scheduled.
  events_.emplace(std::make_pair(atElapsed, nextSequence_++), std::move(event));
}

double SimClock::nextEventAt() const {
  return events_.empty() ? std::numeric_limits<double>::infinity() : events_.begin()->first.first;
}

bool SimClock::runDueEvents() {
  bool ran = false;
  // An event may schedule another for the same moment; it runs in this same round.
  while (!events_.empty() && events_.begin()->first.first <= elapsed_) {
    // Taken out of the map before it runs, because the event may schedule others or throw.
    Event event = std::move(events_.begin()->second);
    events_.erase(events_.begin());
    event();
    ran = true;
  }
  if (ran) noteProgress();
  return ran;
}

void SimClock::advanceTo(double target) {
  runDueEvents();
  while (nextEventAt() <= target) {
    moveTo(nextEventAt());
    runDueEvents();
  }
  moveTo(target);
}

void SimClock::moveTo(double elapsed) {
  // An event may itself have advanced the clock beyond the caller's target; time never goes back
  // for it.
  if (elapsed <= elapsed_) return;
  if (elapsed > limit_) {
    elapsed_ = limit_;
    throw SimStop{SimStop::Reason::timeLimit,
                  "virtual time reached its limit of " + std::to_string(limit_) + " seconds after the start"};
  }
  elapsed_ = elapsed;
  noteProgress();
}

void SimClock::noteIdlePoll() {
  if (++idlePolls_ > spinLimit) {
    idlePolls_ = 0;
    throw SimStop{SimStop::Reason::spinning,
                  "the board polled " + std::to_string(spinLimit) + " times without waiting or reading input"};
  }
}

}  // namespace orva
