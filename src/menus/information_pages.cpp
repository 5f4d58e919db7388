#include <cmath>
#include <string>
#include <vector>

#include "board/board.h"
#include "menus/information.h"
#include "records/numeric_value.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

void showCallerLog(Board& b) {
  printText(b, std::string(lineEnd) + "Caller Log");
  showAbortHint(b);
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "User Name" + std::string(11, ' ') + "From" +
                   std::string(19, ' ') + "On/Off      Date    Baud  Mins");
  printText(b, colour(b, Colour::yellow) + dividerLine(b, 75) + colour(b, Colour::brightCyan));
  showTextFile(b, "CALLER.LOG");
}

void showInformation(Board& b) {
  printText(b, std::string(lineEnd) + "ORVANET " + versionText + ", Update: " + updateDateText + " by " + authorCredit +
                   ". ID: " + buildTag);
  showTextFile(b, "INFO" + b.out.ansiSuffix);
}

void showYesterday(Board& b) {
  constexpr const char* yesterdayFile = "YESTRDAY.LOG";
  bool found = false;
  std::vector<std::string> lines;
  guarded(b, [&] {
    found = b.files().exists(yesterdayFile);
    if (found) lines = b.files().readLines(yesterdayFile);
  });
  if (!found) {
    printLine(b, std::string(lineEnd) + "Not available.");
    return;
  }
  lines.resize(std::max<std::size_t>(lines.size(), 12));
  auto line = [&](int n) { return lines[static_cast<std::size_t>(n - 1)]; };
  const long m = wholeValue(line(11));
  printLine(b, std::string(lineEnd) + "Yesterdays Stats: " + lineEnd);
  printLine(b, "Calls    : " + line(6));
  printLine(b, "Posts    : " + line(7));
  printLine(b, "Reads    : " + line(8));
  printLine(b, "Uploads  : " + line(9));
  printLine(b, "Downloads: " + line(10));
  printLine(b, "Time Used:" + numberText(m / 60) + " hrs" + numberText(m % 60) + " mins");
  // The share of a day's 1440 minutes, rounded down: 100 minutes are 6.94 percent and show as 6.
  printLine(b, "Useage   :" + numberText(static_cast<long>(std::floor(m / 1440.0 * 100))) + "%");
  printLine(b, "New Users: " + line(12));
}

}  // namespace orva
