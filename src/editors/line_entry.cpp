#include "editors/line_entry.h"

#include <string>

#include "board/board.h"
#include "editors/editor_lines.h"
#include "terminal/output.h"

namespace orva {

namespace {

constexpr int longLineLimit = 250;

bool mayWriteLong(const Board& b) {
  return b.out.localOnly || b.user.hasPrivilege(Privilege::longMessages);
}

// Takes lines after nextLineIndex until an empty line or the limit.
void enterLines(Board& b) {
  EditState& e = b.edit;
  for (;;) {
    e.nextLineIndex += 1;
    const std::string label = colour(b, Colour::brightMagenta) + lineLabel(e.nextLineIndex);
    std::string line = readEditorLine(b, label, e.nextLineIndex >= e.editLineLimit);
    e.buffer.lines[static_cast<std::size_t>(e.nextLineIndex)] = line;
    if (line.empty()) return;
    if (e.nextLineIndex == e.editLineLimit - 10) printLine(b, colour(b, Colour::brightRed) + "--- 10 Lines Remaining ---");
    if (e.nextLineIndex >= e.editLineLimit) {
      printLine(b, colour(b, Colour::brightRed) + "--- No More Room ---");
      e.nextLineIndex = e.editLineLimit + 1;
      return;
    }
  }
}

}  // namespace

void startLineEntry(Board& b) {
  EditState& e = b.edit;
  if (mayWriteLong(b)) e.editLineLimit = longLineLimit;
  printLine(b, colour(b, Colour::brightYellow) + lineEnd + std::to_string(e.editLineLimit) +
                   " line input limit. Press (RETURN) alone on a line to end." + lineEnd +
                   "Word wrap will occur automatically at the end of each line." + lineEnd);
  e.nextLineIndex = 0;
  b.in.capsLock = false;
  enterLines(b);
}

void resumeLineEntry(Board& b) {
  EditState& e = b.edit;
  // Counted from the text itself, so that entry never writes over a line of it.
  e.nextLineIndex = textLineCount(e.buffer);
  if (e.nextLineIndex >= e.editLineLimit) {
    printLine(b, colour(b, Colour::brightRed) + "--- No More Room ---");
    e.nextLineIndex = e.editLineLimit + 1;
    return;
  }
  enterLines(b);
}

}  // namespace orva
