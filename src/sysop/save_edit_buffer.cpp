#include <string>
#include <vector>

#include "board/board.h"
#include "sysop/file_commands.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

std::vector<std::string> dateHeader(const std::string& date, const std::string& time) {
  const std::string stamp = date + " - " + time;
  // A date of 8 characters and a time of 5 make a stamp of 16 with the " - " between, and so a
  // rule of 16 dashes.
  const std::string indent(25, ' ');
  return {indent + stamp, indent + std::string(stamp.size(), '-')};
}

void saveEditBuffer(Board& b, const std::string& name, const std::vector<std::string>& text) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Do you want to add a date/time header" +
                   colour(b, Colour::brightRed) + " (N/y)? " + colour(b, Colour::brightWhite));
  const bool header = askYesNo(b, Answer::no) == Answer::yes;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightWhite) + "Saving \"" + name + "\"... ");
  std::vector<std::string> lines;
  if (header) {
    updateDateTime(b);
    lines = dateHeader(b.time.todayText, b.time.nowText);
  }
  lines.insert(lines.end(), text.begin(), text.end());
  std::string bytes;
  for (const std::string& line : lines) bytes += line + lineEnd;
  const bool saved = guarded(b, [&] { b.files().writeAll(name, bytes); });
  if (saved) printLine(b, colour(b, Colour::brightMagenta) + "Saved.");
}

}  // namespace orva
