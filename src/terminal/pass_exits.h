#pragma once

namespace orva {
struct Board;

// Ends the board: the local screen goes back to plain white on black and the process ends.
[[noreturn]] void exitBoard(Board& b, int status = 0);
// Closes the serial channel and starts the next pass from the top with all state cleared.
[[noreturn]] void restartBoard(Board& b);

}  // namespace orva
