#pragma once

namespace orva {
struct Board;

// "G": the comment question, then the goodbye screen and the call's times. Returns only when the
// caller answers abort (the logoff is cancelled).
void logoffCommand(Board& b);
// The logoff from the goodbye screen on; also where a goodbye-after-transfer time-out continues.
[[noreturn]] void finishLogoff(Board& b);
// The accounting of hangUp: CALLER.LOG, the user record and the day's statistics.
void recordCall(Board& b);

}  // namespace orva
