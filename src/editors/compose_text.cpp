#include "editors/compose_text.h"

#include "board/board.h"
#include "editors/line_entry.h"
#include "editors/screen_editor.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

void composeText(Board& b) {
  // Asked whatever the caller's colour setting: the screen editor moves the cursor in any case.
  printText(b, colour(b, Colour::brightYellow) + lineEnd + "ANSI Screen Editor " + colour(b, Colour::brightGreen) +
                   "(N/y)? ");
  if (askYesNo(b, Answer::no) == Answer::yes) {
    screenEditor(b);
    b.in.capsLock = false;
    return;
  }
  startLineEntry(b);
  lineEditorMenu(b);
}

}  // namespace orva
