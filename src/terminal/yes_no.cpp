#include "board/board.h"
#include "board/board_exits.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/key_poll.h"
#include "terminal/output.h"

namespace orva {

void askYesNo(Board& b) {
  InputState& in = b.in;
  drawStatusLine(b);
  printLocal(b, b.out.cursorBlock);
  in.answerYes = in.answerNo = in.answerAbort = false;
  flushInput(b);
  updateElapsed(b);
  in.lastKeySeconds = b.time.elapsedSeconds;
  for (;;) {
    KeyPress key = takeKey(b);
    if (key.localScan != 0) sysopKey(b, key.localScan);
    checkLine(b);
    checkCarrier(b);
    if (!in.carrierUp) throw HangUp{};
    int c = key.extended ? -1 : key.code;
    if (c == 13 || c == 10) c = in.defaultYes ? 'Y' : 'N';
    switch (c) {
      case 'Y':
      case 'y':
        printLine(b, "Yes");
        in.answerYes = true;
        return;
      case 'N':
      case 'n':
        printLine(b, "No");
        in.answerNo = true;
        return;
      case 'A':
      case 'a':
        printLine(b, "Abort");
        in.answerAbort = true;
        return;
      default:
        break;
    }
    if (!key.present()) waitForKeyOrTick(b);
  }
}

}  // namespace orva
