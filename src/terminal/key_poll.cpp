#include "terminal/key_poll.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/board.h"
#include "board/board_exits.h"
#include "platform/keys.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

namespace {

// While the sysop has the board (F3) the caller's bytes are taken and dropped.
KeyPress callerKey(Board& b) {
  KeyPress k;
  if (b.config.comPort == 0) return k;
  int c = b.line().readByte();
  if (b.in.localKeysOnly) return k;
  if (c >= 0) {
    k.code = c;
    k.fromCaller = true;
  }
  return k;
}

KeyPress localKey(Board& b) {
  KeyPress k;
  int c = b.console().readKey();
  if (c < 0) return k;
  k.code = c;
  if (c == keys::extendedPrefix) {
    k.extended = true;
    k.scan = std::max(0, b.console().readKey());
  }
  return k;
}

}  // namespace

KeyPress takeKey(Board& b, KeyOrder order) {
  // A listing checks for keys at every line: while nothing can have come, that costs a glance.
  if (!b.os.inputMayBeWaiting()) return {};
  KeyPress caller;
  KeyPress local;
  if (order == KeyOrder::callerFirst) {
    caller = callerKey(b);
    local = localKey(b);
  } else {
    local = localKey(b);
    caller = callerKey(b);
  }
  const bool callerWins = order == KeyOrder::callerFirst ? caller.present() : !local.present();
  KeyPress key = callerWins ? caller : local;
  if (local.extended) key.localScan = local.scan;
  return key;
}

bool tickClock(Board& b) {
  // The machine's stop (a service manager, the sysop's terminal gone) ends the call as F9 does.
  if (b.os.stopRequested()) throw HangUp{};
  updateElapsed(b);
  char seconds[8];
  std::snprintf(seconds, sizeof seconds, "%02d", ((b.time.elapsedSeconds % 60) + 60) % 60);
  if (b.out.secondsShown == seconds) return true;
  drawClock(b);
  checkCarrier(b);
  return b.in.carrierUp;
}

void waitForKeyOrTick(Board& b) {
  // The elapsed seconds are the clock reading rounded, so the next second of the call begins
  // half a second past a whole one.
  double x = b.clock().secondsSinceMidnight() - b.time.callStart + b.time.midnightCarry;
  double toNext = std::floor(x + 0.5) + 0.5 - x;
  b.os.waitForInput(std::clamp(toNext + 0.001, 0.001, 1.0));
}

}  // namespace orva
