#include <string>

#include "board/board.h"
#include "menus/information.h"
#include "terminal/output.h"

namespace orva {

// The request waits in the status line; the sysop answers it with F1 at the caller's next prompt.
void pageSysop(Board& b) {
  printLocal(b, std::string(lineEnd) + std::string(22, ' ') + colour(b, Colour::brightYellow) +
                    "F1 = CHAT ON - F2 = CHAT OFF" + lineEnd);
  printText(b, std::string(lineEnd) + "    " + colour(b, Colour::brightCyan) + "Paging " + sysopName + " - ");
  printLocal(b, b.out.cursorBlock);
  drawStatusLine(b);
  if (b.config.pagerAlarm) {
    for (int i = 0; i < 10; ++i) beep(b);
  }
  printLine(b, colour(b, Colour::brightGreen) + "Your chat request has been noted, thank you.");
  b.out.chatRequested = true;
  drawStatusLine(b);
}

}  // namespace orva
