#include "editors/compose_text.h"

#include "board/board.h"
#include "editors/line_entry.h"

namespace orva {

// Until the screen editor exists every text is written in the line editor.
void composeText(Board& b) {
  startLineEntry(b);
  lineEditorMenu(b);
}

}  // namespace orva
