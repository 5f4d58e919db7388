#include "editors/line_entry.h"

#include <string>

#include "board/board.h"
#include "editors/edit_session.h"
#include "editors/editor_lines.h"
#include "terminal/output.h"

namespace orva {

namespace {

constexpr int longLineLimit = 250;

bool mayWriteLong(const Board& b) {
  return b.out.localOnly || b.user.hasPrivilege(Privilege::longMessages);
}

// Takes lines after nextLineIndex until an empty line or the limit.
void enterLines(Board& b, EditSession& s) {
  const int limit = b.edit.editLineLimit;
  for (;;) {
    s.nextLineIndex += 1;
    const std::string label = colour(b, Colour::brightMagenta) + lineLabel(s.nextLineIndex);
    std::string line = readEditorLine(b, label, s.nextLineIndex >= limit);
    // The empty line is stored as well, because it marks where the text ends.
    s.buffer.lines[static_cast<std::size_t>(s.nextLineIndex)] = line;
    if (line.empty()) return;
    if (s.nextLineIndex == limit - 10) printLine(b, colour(b, Colour::brightRed) + "--- 10 Lines Remaining ---");
    if (s.nextLineIndex >= limit) {
      printLine(b, colour(b, Colour::brightRed) + "--- No More Room ---");
      s.nextLineIndex = limit + 1;
      return;
    }
  }
}

}  // namespace

void startLineEntry(Board& b, EditSession& s) {
  // The raised limit stays set after entry, so inserting, listing and the line number prompts
  // follow it.
  if (mayWriteLong(b)) b.edit.editLineLimit = longLineLimit;
  printLine(b, colour(b, Colour::brightYellow) + lineEnd + std::to_string(b.edit.editLineLimit) +
                   " line input limit. Press (RETURN) alone on a line to end." + lineEnd +
                   "Word wrap will occur automatically at the end of each line." + lineEnd);
  s.nextLineIndex = 0;
  b.in.capsLock = false;
  enterLines(b, s);
}

void resumeLineEntry(Board& b, EditSession& s) {
  // Counted from the text itself, so that entry never writes over a line of it.
  s.nextLineIndex = textLineCount(s.buffer);
  // Going on at 250 would advance the index to 251, outside the buffer's array.
  if (s.nextLineIndex >= b.edit.editLineLimit) {
    printLine(b, colour(b, Colour::brightRed) + "--- No More Room ---");
    s.nextLineIndex = b.edit.editLineLimit + 1;
    return;
  }
  enterLines(b, s);
}

}  // namespace orva
