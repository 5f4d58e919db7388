/*
 * Keeps the call's elapsed seconds and what follows from them. updateElapsed carries the count
 * across midnight, and minutesLeft and creditHaltedTime call it before they calculate. The limit
 * check and the time-left tag build on minutesLeft.
 */
#include "terminal/call_clock.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "board/board.h"
#include "records/numeric_value.h"
#include "terminal/output.h"
#include "terminal/status_log.h"

namespace orva {

namespace {
constexpr double secondsPerDay = 24 * 60 * 60;
}

void updateElapsed(Board& b) {
  CallClock& t = b.time;
  const double now = b.clock().secondsSinceMidnight();
  // Midnight has passed or is under two seconds away. With a start at 86000 and now at 86399 the
  // carry becomes 400; the sleep takes the clock to about 2, and the fresh reading below gives
  // 402.
  if (t.callStart > now || now > secondsPerDay - 2) {
    t.midnightCarry = secondsPerDay - t.callStart;
    t.callStart = 0;
    // Long enough for the date to have changed before the new day's statistics begin.
    b.clock().sleep(3);
    saveStatusLog(b);
  }
  t.elapsedSeconds = static_cast<int>(std::lround(b.clock().secondsSinceMidnight() - t.callStart + t.midnightCarry));
}

void updateDateTime(Board& b) {
  const std::string date = b.clock().dateText();   // MM-DD-YYYY
  b.time.todayText = date.substr(0, 6) + date.substr(date.size() - 2);
  updateTime(b);
}

void updateTime(Board& b) { b.time.nowText = b.clock().timeText().substr(0, 5); }

int minutesLeft(Board& b) {
  updateElapsed(b);
  // Only full minutes count: a limit of 60 with 20 used today and 1799 seconds elapsed leaves 60 -
  // (20 + 29) = 11.
  return cappedSum(b.time.timeLimitMinutes, -(static_cast<long long>(b.time.minutesUsedToday) + b.time.elapsedSeconds / 60));
}

void applyLongCallLimit(Board& b) {
  if (b.user.hasPrivilege(Privilege::longTimeLimit)) b.time.timeLimitMinutes = 120;
}

void checkTimeLimit(Board& b) {
  b.time.timeExpired = false;
  if (b.out.localOnly) return;
  // Credited minutes do not pile up for these callers: the limit is set back to 120 at every check.
  applyLongCallLimit(b);
  const int left = minutesLeft(b);
  const std::string& red = colour(b, Colour::brightRed);
  if (left >= 0 && left <= 5) {
    printText(b, std::string(lineEnd) + red + "Auto Logoff in" + numberText(left) + " minute");
    if (left > 1) printText(b, "s");
    printLine(b, ".");
  }
  if (left < 0) {
    printLine(b, std::string(lineEnd) + red + "Your daily time limit has been exceeded!" + lineEnd);
    beep(b);
    beep(b);
    b.clock().sleep(3);
    beep(b);
    b.time.timeExpired = true;
  }
}

void buildTimeLeftTag(Board& b) {
  int left = minutesLeft(b);
  // Minutes over the limit show with a plus: -3 becomes "[+3 mins]".
  std::string tag = left < 0 ? "[+" : "[";
  left = std::abs(left);
  tag += std::to_string(left) + (left == 1 ? " min" : " mins") + "]";
  if (b.out.ansiOn) tag = std::string(csi) + "0;1;37;44m" + tag + csi + "0;1;33;40m";
  b.time.timeLeftTag = tag + " ";
}

void creditHaltedTime(Board& b) {
  updateElapsed(b);
  // haltStart must hold elapsedSeconds from the start of the halt. A halt of 150 seconds adds 2
  // minutes to the limit but all 150 to haltedSeconds.
  const int d = b.time.elapsedSeconds - b.time.haltStart;
  b.time.haltedSeconds += d;
  b.time.timeLimitMinutes += d / 60;
}

double secondsSince(Board& b, double mark) {
  double seconds = b.clock().secondsSinceMidnight() - mark;
  // A mark of 86390 read at 5 gives -86385, corrected to 15; this holds for spans under a day.
  if (seconds < 0) seconds += 24 * 60 * 60;
  return seconds;
}

}  // namespace orva
