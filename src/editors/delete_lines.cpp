/*
 * Removes a range of lines from the session's buffer after asking for both ends and a
 * confirmation. Nothing changes until the answer is yes; then the buffer and nextLineIndex are
 * adjusted by the same count.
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

bool confirmDelete(Board& b, int from, int to) {
  const std::string lines = from == to ? "DELETE line" + numberText(from)
                                       : "DELETE lines" + numberText(from) + " through" + numberText(to);
  printText(b, colour(b, Colour::brightYellow) + lines + colour(b, Colour::brightGreen) + " (Y/n)? ");
  return askYesNo(b, Answer::yes) == Answer::yes;
}

// The text closes up over the deleted lines; the positions it leaves stay empty.
void closeUp(EditBuffer& buffer, int from, int count) {
  // Deleting 2 to 3 of five lines copies 4 to 2 and 5 to 3, then empties 4 and 5, because lineAt
  // gives an empty string past the text. The loop ends at 6, the first position already empty.
  for (int n = from; !lineAt(buffer, n).empty(); ++n)
    buffer.lines[static_cast<std::size_t>(n)] = lineAt(buffer, n + count);
}

}  // namespace

void deleteLines(Board& b, EditSession& s) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Delete from line: ");
  const int from = readLineNumber(b, s.buffer);
  if (from == 0) return;
  printText(b, colour(b, Colour::brightGreen) + "  Delete to line: ");
  const int to = readLineNumber(b, s.buffer);
  if (to == 0 || to < from) return;
  // Both ends are included: 4 to 4 is one line, 4 to 6 is three.
  const int count = to - from + 1;
  printLine(b, "");
  if (!confirmDelete(b, from, to)) return;
  closeUp(s.buffer, from, count);
  printText(b, std::string(lineEnd) + colour(b, Colour::brightRed) + std::to_string(count) + " line" +
                   (count > 1 ? "s" : "") + " deleted.");
  s.nextLineIndex -= count;
}

}  // namespace orva
