#pragma once

namespace orva {
struct Board;

// Code anywhere in a call ends it with `throw HangUp{}`; the one place that catches it (the pass loop,
// around the session) runs hangUp: drop the line, account for the call, then the daily event (throws
// RunDailyEvent) when midnight passed during the call, else RestartBoard.
[[noreturn]] void hangUp(Board& b);
// Goodbye text (logoffMessage), a 3-second wait, then throws HangUp.
[[noreturn]] void endCall(Board& b);

}  // namespace orva
