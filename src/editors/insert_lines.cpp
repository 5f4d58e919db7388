/*
 * Puts new lines in front of an existing one, repeating until an empty line is entered or the
 * buffer is full. Each accepted line goes into the buffer at once, so stopping later keeps those
 * already entered.
 */
#include <string>

#include "board/board.h"
#include "editors/edit_session.h"
#include "editors/editor_lines.h"
#include "editors/line_commands.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

namespace {

bool confirmInsert(Board& b, const EditBuffer& buffer, int n) {
  // For n = 1 the line above is slot 0, which is empty, so a blank row stands in its place.
  printText(b, std::string(lineEnd) + lineAt(buffer, n - 1) + doubleLineEnd + lineAt(buffer, n) + lineEnd);
  printText(b, colour(b, Colour::brightYellow) + "INSERT line(s) BETWEEN these lines" + " (Y/n)? ");
  return askYesNo(b, Answer::yes) == Answer::yes;
}

// Lines n to the end of the text move one position down; the new line takes position n.
void insertAt(EditBuffer& buffer, int n, const std::string& line) {
  // Runs from the end so that no line is overwritten before it has moved: inserting at 2 of three
  // lines copies 3 to 4, then 2 to 3. The caller has checked bufferFull, which leaves a slot for
  // the last line.
  for (int k = textLineCount(buffer); k >= n; --k)
    buffer.lines[static_cast<std::size_t>(k + 1)] = buffer.lines[static_cast<std::size_t>(k)];
  buffer.lines[static_cast<std::size_t>(n)] = line;
}

}  // namespace

void insertLines(Board& b, EditSession& s) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "INSERT line(s) BEFORE line #: ");
  int n = readLineNumber(b, s.buffer);
  if (n == 0 || bufferFull(b, s.buffer)) return;
  if (!confirmInsert(b, s.buffer, n)) return;
  printLine(b, "");
  while (!bufferFull(b, s.buffer)) {
    // With a limit of 250 and 249 lines present, this input fills the buffer.
    const bool lastLine = textLineCount(s.buffer) + 1 >= b.edit.editLineLimit;
    const std::string line = readEditorLine(b, colour(b, Colour::brightGreen) + lineLabel(n), lastLine);
    if (line.empty()) return;
    insertAt(s.buffer, n, line);
    s.nextLineIndex += 1;
    n += 1;
  }
}

}  // namespace orva
