/*
 * Waits for a yes, no or abort key and prints the chosen word. The loop serves sysop keys and
 * watches the line between keys, so a lost carrier leaves by HangUp instead of an answer.
 */
#include "board/board.h"
#include "board/board_exits.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/key_poll.h"
#include "terminal/output.h"

namespace orva {

Answer askYesNo(Board& b, Answer onEnter) {
  InputState& in = b.in;
  drawStatusLine(b);
  printLocal(b, b.out.cursorBlock);
  flushInput(b);
  updateElapsed(b);
  in.lastKeySeconds = b.time.elapsedSeconds;
  for (;;) {
    KeyPress key = takeKey(b);
    if (key.localScan != 0) sysopKey(b, key.localScan);
    checkLine(b);
    checkCarrier(b);
    if (!in.carrierUp) throw HangUp{};
    // An extended key becomes -1 so that its code cannot pass for a letter.
    int c = key.extended ? -1 : key.code;
    // Enter means No unless onEnter is yes.
    if (c == 13 || c == 10) c = onEnter == Answer::yes ? 'Y' : 'N';
    switch (c) {
      case 'Y':
      case 'y':
        printLine(b, "Yes");
        return Answer::yes;
      case 'N':
      case 'n':
        printLine(b, "No");
        return Answer::no;
      case 'A':
      case 'a':
        printLine(b, "Abort");
        return Answer::abort;
      default:
        break;
    }
    if (!key.present()) waitForKeyOrTick(b);
  }
}

}  // namespace orva
