#include "sysop/user_file_editor.h"

#include <string>

#include "board/board.h"
#include "sysop/user_editor.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "users/menu_prompt.h"

namespace orva {

void userFileEditor(Board& b) {
  UserEditor editor;
  for (;;) {
    menuPrompt(b, "UFILE EDITOR: ");
    const TypedLine key = inputLine(b, {.upperCase = true, .singleKey = true});
    // A sysop key left the prompt early (the chat has run meanwhile): prompt again.
    if (!key.finished) continue;
    const std::string& k = key.text;
    if (k == "?") {
      showTextFile(b, "UEM" + b.out.ansiSuffix);
    } else if (k == "A") {
      addUserRecord(b, editor);
    } else if (k == "D") {
      deleteUserRecord(b, editor);
    } else if (k == "E") {
      editUserRecord(b, editor);
    } else if (k == "F") {
      findUserRecord(b, editor);
    } else if (k == "M" || k == "Q") {
      return;
    } else if (k == "N" || k.empty()) {
      printLine(b, "");
      ++editor.selected;
      showUserRecord(b, editor);
    } else if (k == "P") {
      printLine(b, "");
      --editor.selected;
      showUserRecord(b, editor);
    } else if (k == "V") {
      printLine(b, "");
      showUserRecord(b, editor);
    } else {
      invalidCommand(b);
    }
  }
}

}  // namespace orva
