#include <string>

#include "board/board.h"
#include "board/board_exits.h"
#include "terminal/input.h"
#include "terminal/key_poll.h"
#include "terminal/output.h"

namespace orva {

// The watchdog every key-waiting loop calls: the clock, the carrier and the caller's idle time.
void checkLine(Board& b) {
  if (!tickClock(b)) {
    printLocal(b, std::string(doubleLineEnd) + "LOST CARRIER" + lineEnd);
    throw HangUp{};
  }
  InputState& in = b.in;
  int elapsed = b.time.elapsedSeconds;
  if (elapsed == in.lastKeySeconds + in.idleLimitSeconds - 60) {
    beep(b);
    b.clock().sleep(1);
  }
  if (elapsed > in.lastKeySeconds + in.idleLimitSeconds) {
    if (in.goodbyeAfterTransfer()) throw LogoffAfterTransfer{};
    printLine(b, "KEY TIMEOUT");
    beep(b);
    throw HangUp{};
  }
}

}  // namespace orva
