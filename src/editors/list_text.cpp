/*
 * Shows the text with or without line numbers, pausing between pages and leaving the buffer
 * untouched. Both listings stop at the first empty line or as soon as the output is aborted.
 */
#include <string>

#include "board/board.h"
#include "editors/edit_session.h"
#include "editors/editor_lines.h"
#include "editors/line_commands.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

void listNumbered(Board& b, EditSession& s) {
  b.display.pageLineCount = 1;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "List from line: ");
  int n = readLineNumber(b, s.buffer, "1");
  if (n == 0) return;
  printLine(b, "");
  for (; n <= b.edit.editLineLimit && !lineAt(s.buffer, n).empty(); ++n) {
    printText(b, colour(b, Colour::brightRed) + lineLabel(n));
    printPagedLine(b, colour(b, Colour::brightWhite) + lineAt(s.buffer, n));
    // The abort flag is tested after the line and again after the pause, so an abort at either
    // point stops the next line from being printed.
    if (b.display.outputAborted) return;
    pagePause(b);
    if (b.display.outputAborted) return;
  }
}

void showUnnumbered(Board& b, EditSession& s) {
  b.display.pageLineCount = 1;
  printLine(b, "");
  // Needs no upper bound, as lineAt reads 251 as empty.
  for (int n = 1; !lineAt(s.buffer, n).empty(); ++n) {
    printPagedLine(b, lineAt(s.buffer, n));
    if (b.display.outputAborted) return;
    pagePause(b);
    if (b.display.outputAborted) return;
  }
}

}  // namespace orva
