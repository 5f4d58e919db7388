/*
 * Prints one page with the caller's figures on the left and the board's on the right.
 * showStatistics first saves the status log and refreshes the clock, then sends pairs of values
 * through printRow, and closes with the caller's access lines. Showing the page can also lower the
 * board's count of today's minutes, when that count exceeds the time since midnight.
 */
#include "users/statistics.h"

#include <cmath>
#include <string>

#include "board/board.h"
#include "terminal/call_clock.h"
#include "terminal/output.h"
#include "terminal/status_log.h"
#include "users/statistics_text.h"

namespace orva {
namespace {

constexpr std::size_t leftColumnWidth = 41;

// Keeps seconds two wide, so 5 minutes 7 seconds shows as 5:07.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// One line of the page: the caller's value on the left in yellow, the system's on the right in cyan.
void printRow(Board& b, std::string left, const std::string& right, const std::string& after = "") {
  // resize pads a short value and also cuts a longer one at 41 characters, so the right column
  // starts at the same place in each row.
  left.resize(leftColumnWidth, ' ');
  printLine(b, colour(b, Colour::brightYellow) + left + colour(b, Colour::brightCyan) + right + after);
}

std::string statusLabel(const Board& b, int j) { return b.config.statusLabels[static_cast<std::size_t>(j)]; }
std::string counter(const Board& b, int j) { return std::to_string(b.stats.statusCounts[j]); }

// Minutes callers used today, this call's so far included, but never more than the day has had;
// the counter is corrected to match.
long minutesUsedTodayBySystem(Board& b, double minutesSinceMidnight) {
  std::int32_t& minutesToday = b.stats.statusCounts[statusLine::minutesToday];
  // With 100 minutes counted and 90 seconds elapsed the sum is 101.5, and lround gives 102. The
  // counter itself keeps 100, since updateStatistics adds the call at logoff.
  long t = std::lround(minutesToday + b.time.elapsedSeconds / 60.0);
  // If the sum is 75 but only 60.4 minutes have passed since midnight, both the result and the
  // counter become 60.
  if (t > minutesSinceMidnight) {
    t = std::lround(minutesSinceMidnight);
    minutesToday = static_cast<std::int32_t>(t);
  }
  return t;
}

// The digits are tested independently, so a caller may get several lines or none. The effective
// access includes the configured defaults.
void printPrivileges(Board& b) {
  const std::string& access = b.user.effectiveMessageAccess;
  auto holds = [&](char digit) { return access.find(digit) != std::string::npos; };
  if (holds('0')) printLine(b, "Limited System Access.");
  if (holds('1')) printLine(b, "Message Base Access.");
  if (holds('2')) printLine(b, "Transfer Section Access.");
  if (holds('9')) printLine(b, b.config.accessLevelNames[9] + ".");
}

}  // namespace

void showStatistics(Board& b) {
  saveStatusLog(b);
  // The rows below read nowText, todayText and elapsedSeconds, so both refreshes come first.
  updateDateTime(b);
  updateElapsed(b);
  const CurrentUser& u = b.user;
  const std::string& cyan = colour(b, Colour::brightCyan);
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Your User Stats: " + std::string(24, ' ') +
                   cyan + b.time.todayText + " System Stats: " + cyan + lineEnd);
  printRow(b, "From      : " + u.currentRecord[userField::city] + ", " + u.currentRecord[userField::state],
           statusLabel(b, 2) + b.stats.statusLines[2]);
  // Last call to download bytes, beside status lines 3 to 8.
  for (int i = userField::lastCallDate; i <= userField::downloadBytes; ++i) {
    printRow(b, b.config.userFieldDefs[static_cast<std::size_t>(i)].label + u.currentRecord[i],
             statusLabel(b, i - 8) + b.stats.statusLines[i - 8]);
  }
  const int minutes = b.time.elapsedSeconds / 60, seconds = b.time.elapsedSeconds % 60;
  // Earlier calls today plus this one: 20 minutes before and 330 seconds now show as 25:30, while
  // the next row shows 5:30.
  printRow(b, "Time Used :" + numberText(static_cast<long long>(b.time.minutesUsedToday) + minutes) + ":" + twoDigits(seconds),
           statusLabel(b, 9) + counter(b, 9));
  printRow(b, "This Call : " + std::to_string(minutes) + ":" + twoDigits(seconds), statusLabel(b, 10) + counter(b, 10));
  const double minutesSinceMidnight = b.clock().secondsSinceMidnight() / 60;
  // Worked out once, so that the time of the day and the usage percentage rest on the same figure.
  const long used = minutesUsedTodayBySystem(b, minutesSinceMidnight);
  printRow(b, "Time Limit:" + (b.out.localOnly ? std::string(" Disabled") : numberText(b.time.timeLimitMinutes)),
           statusLabel(b, 11) + timeTodayText(used));
  printRow(b, "Time      : " + b.time.nowText,
           "Useage (%) :" + numberText(usagePercent(used, minutesSinceMidnight)) + "%");
  printRow(b, "Date      : " + b.time.todayText, statusLabel(b, 12) + counter(b, 12),
           colour(b, Colour::brightGreen) + lineEnd);
  printPrivileges(b);
}

}  // namespace orva
