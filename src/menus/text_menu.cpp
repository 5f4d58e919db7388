#include <string>

#include "board/board.h"
#include "menus/information.h"
#include "menus/menu_name.h"
#include "users/menu_prompt.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

// The names come from the caller; they cannot hold ".", "\", "/" or ":", so the file shown is
// always one of textDir's ".TXT" files.
void textMenu(Board& b) {
  FileMenuScope fileMenu(b);
  for (;;) {
    menuPrompt(b, "TEXT MENU: ");
    const TypedLine line = inputMenuName(b);
    if (!line.finished) continue;
    const std::string& name = line.text;
    if (name == "?" || name.empty()) {
      showTextFile(b, "TM");
    } else if (name == "M" || name == "Q") {
      return;
    } else {
      printText(b, std::string(lineEnd) + "Read Text File");
      showAbortHint(b);
      showTextFile(b, b.config.textDir() + "\\" + name + ".TXT");
    }
  }
}

}  // namespace orva
