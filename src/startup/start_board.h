#pragma once
#include <functional>
#include <string>
#include "platform/platform.h"
#include "terminal/letter_case.h"

namespace orva {
struct Board;

// Runs the board: one pass after another (each with a fresh Board) until the board exits.
// Returns the process exit status.
int runBoard(Platform& platform, const std::string& commandLine);
// As runBoard, showing each pass's Board to passStarted before the pass runs: tests change a call's
// state in the middle of it (an idle limit only a transfer would set).
int runBoardWatched(Platform& platform, const std::string& commandLine, const std::function<void(Board&)>& passStarted);

// Ends the board: the local screen goes back to plain white on black and the process ends.
[[noreturn]] void exitBoard(Board& b, int status = 0);
// Closes the serial channel and starts the next pass from the top with all state cleared.
[[noreturn]] void restartBoard(Board& b);

// The COM port a command line selects: "L" anywhere (any case) means local mode, 0; otherwise its
// numeric value when that is positive; otherwise the configured port.
int commandLineComPort(const std::string& commandLine, int configuredPort);

}  // namespace orva
