/*
 * Sends a text to one of two editors that share a session. A yes hands it to the screen editor,
 * whose result is returned as it is; otherwise line entry fills the buffer first and the LINE
 * EDITOR prompt decides what becomes of it. Text that exists already skips entry and opens at the
 * prompt.
 */
#include "editors/compose_text.h"

#include "board/board.h"
#include "editors/edit_session.h"
#include "editors/line_entry.h"
#include "editors/screen_editor.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

std::optional<std::vector<std::string>> composeText(Board& b, EditSession& session) {
  // Asked whatever the caller's colour setting: the screen editor moves the cursor in any case.
  printText(b, colour(b, Colour::brightYellow) + lineEnd + "ANSI Screen Editor " + colour(b, Colour::brightGreen) +
                   "(N/y)? ");
  if (askYesNo(b, Answer::no) == Answer::yes) {
    std::optional<std::vector<std::string>> text = screenEditor(b, session);
    b.in.capsLock = false;
    return text;
  }
  startLineEntry(b, session);
  return lineEditorMenu(b, session);
}

std::optional<std::vector<std::string>> composeText(Board& b, const Draft& draft) {
  EditSession session{draft};
  return composeText(b, session);
}

void loadText(EditSession& session, const std::vector<std::string>& lines) {
  int count = 0;
  for (const std::string& line : lines) {
    // Stopping at 250 keeps the pre-incremented index inside the 251 slots, and slot 0 is never
    // written.
    if (count == EditBuffer::maxLines) break;
    session.buffer.lines[static_cast<std::size_t>(++count)] = line;
  }
  // Three loaded lines give 4. The C command recounts the buffer before taking lines, so it does
  // not depend on this value.
  session.nextLineIndex = count + 1;
}

std::optional<std::vector<std::string>> editText(Board& b, const Draft& draft, const std::vector<std::string>& lines) {
  EditSession session{draft};
  loadText(session, lines);
  return lineEditorMenu(b, session);
}

}  // namespace orva
