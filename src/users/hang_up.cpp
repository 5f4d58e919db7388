#include "board/board.h"
#include "board/board_exits.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/line_control.h"
#include "terminal/output.h"
#include "terminal/pass_exits.h"
#include "users/hang_up.h"
#include "users/logoff.h"

namespace orva {

void hangUp(Board& b) {
  // A line that fails while dropping the call must not keep the board from its restart.
  guarded(b, [&] {
    flushAllInput(b);
    setDtr(b, false);
    b.clock().sleep(1);
    finishHangUp(b);
  });
  if (b.user.currentUserName.size() > 4) recordCall(b);
  // The call's start mark is cleared, or lies ahead of the clock, once the call passed midnight. A
  // board asked to stop leaves the event to its next start: the pass loop ends before another pass.
  const bool pastMidnight = b.time.callStart == 0 || b.clock().secondsSinceMidnight() < b.time.callStart;
  if (pastMidnight && !b.os.stopRequested()) throw RunDailyEvent{};
  restartBoard(b);
}

void endCall(Board& b) {
  printLine(b, std::string(lineEnd) + b.config.logoffMessage());
  printLine(b, "");
  b.clock().sleep(3);
  throw HangUp{};
}

}  // namespace orva
