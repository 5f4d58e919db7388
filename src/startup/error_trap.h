#pragma once
#include <functional>

namespace orva {
struct Board;

// The one error trap: stores the number in lastError and acts on it. Returns for the numbers the
// board continues after; throws MainMenuRecovery for 11 and 52; logs to ERROR.LOG and throws
// RestartBoard for every other number.
void errorTrap(Board& b, int number);

// Runs a file or device step under the trap: a DosError it throws goes to errorTrap. Returns true
// when the step succeeded. (Error 55 retries the step, as the trap says.)
bool guarded(Board& b, const std::function<void()>& step);

}  // namespace orva
