#pragma once

namespace orva {
struct Board;

// The hang-up sequence, run where HangUp is caught: drop the line, account for the call, then the
// daily event (throws RunDailyEvent) when midnight passed during the call, else RestartBoard.
[[noreturn]] void hangUp(Board& b);
// Goodbye text, then the hang-up sequence.
[[noreturn]] void endCall(Board& b);

}  // namespace orva
