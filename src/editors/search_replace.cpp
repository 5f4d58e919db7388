#include <string>

#include "board/board.h"
#include "editors/edit_session.h"
#include "editors/editor_lines.h"
#include "editors/line_commands.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

namespace {

// Keeps a line within the screen beside its label.
constexpr std::size_t longestEditedLine = 75;
constexpr int searchLength = 40;

std::string readSearchText(Board& b, const char* prompt) {
  printText(b, colour(b, Colour::brightGreen) + prompt);
  const TypedLine line = inputLine(b, {.maxLength = searchLength});
  // Input that was not finished counts as an empty answer, so it ends the command too.
  return line.finished ? line.text : std::string();
}

}  // namespace

void searchAndReplace(Board& b, EditSession& s) {
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + "Line Edit (search & replace on one line only)");
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Enter line # to Edit: ");
  const int n = readLineNumber(b, s.buffer);
  if (n == 0) return;
  std::string& line = s.buffer.lines[static_cast<std::size_t>(n)];
  for (;;) {
    printText(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + lineLabel(n) + colour(b, Colour::brightCyan) +
                     line + doubleLineEnd);
    const std::string search = readSearchText(b, "Enter Search text : ");
    if (search.empty()) return;
    const std::size_t at = line.find(search);
    if (at == std::string::npos) {
      printText(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Search text not found!");
      continue;
    }
    const std::string replacement = readSearchText(b, "Enter Replace text: ");
    if (replacement.empty()) return;
    std::string changed = line.substr(0, at) + replacement + line.substr(at + search.size());
    // Cutting the end off would lose what the caller wrote: a change that long is refused instead.
    if (changed.size() > longestEditedLine) {
      printText(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Line would be too long!");
      continue;
    }
    line = changed;
  }
}

}  // namespace orva
