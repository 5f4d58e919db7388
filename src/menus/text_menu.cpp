#include <string>

#include "menus/information.h"
#include "menus/menu_name.h"
#include "startup/board.h"
#include "terminal/call_clock.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "users/hang_up.h"

namespace orva {

// The names come from the caller; they cannot hold ".", "\", "/" or ":", so the file shown is
// always one of textDir's ".TXT" files.
void textMenu(Board& b) {
  FileMenuScope fileMenu(b);
  for (;;) {
    checkTimeLimit(b);
    if (b.time.timeExpired) endCall(b);
    buildTimeLeftTag(b);
    printText(b, std::string(lineEnd) + b.time.timeLeftTag + "TEXT MENU: ");
    if (!inputMenuName(b)) continue;
    const std::string& name = b.in.inputText;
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
