/*
 * Replaces a single line after showing what it holds now. The number of lines stays the same, so
 * nextLineIndex needs no change.
 */
#include <string>

#include "board/board.h"
#include "editors/edit_session.h"
#include "editors/editor_lines.h"
#include "editors/line_commands.h"
#include "terminal/output.h"

namespace orva {

void rewriteLine(Board& b, EditSession& s) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Enter line # to Rewrite: ");
  const int n = readLineNumber(b, s.buffer);
  if (n == 0) return;
  // A reference into the buffer, so the assignment at the end changes the text itself. The index
  // is valid because readLineNumber returned a line that holds text.
  std::string& line = s.buffer.lines[static_cast<std::size_t>(n)];
  printText(b, std::string(lineEnd) + colour(b, Colour::brightWhite) + "Line" + numberText(n) + " currently reads: ");
  printLine(b, std::string(doubleLineEnd) + colour(b, Colour::brightCyan) + line);
  printLine(b, colour(b, Colour::brightGreen) + "Please reenter line" + numberText(n) + " - (ENTER aborts): " + lineEnd);
  // The new line replaces one line only: no word may wrap away from it.
  const std::string typed = readEditorLine(b, "", true);
  if (typed.empty()) {
    printText(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "[ABORTED]");
    return;
  }
  line = typed;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Line" + numberText(n) + " rewritten.");
}

}  // namespace orva
