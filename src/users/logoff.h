#pragma once

namespace orva {
struct Board;

// "G": the comment question, then the goodbye screen and the call's times. leaveComments writes the
// comments for the sysop when the caller wants to (mail sits above this layer). Returns only when the
// caller answers abort (the logoff is cancelled).
void logoffCommand(Board& b, void (*leaveComments)(Board&));
// The logoff from the goodbye screen on; also where a goodbye-after-transfer time-out continues.
[[noreturn]] void finishLogoff(Board& b);
// The accounting of hangUp: CALLER.LOG, the user record and the day's statistics.
void recordCall(Board& b);

}  // namespace orva
