#pragma once
#include <functional>
#include <string>
#include "platform/platform.h"

namespace orva {
struct Board;

// Runs the board: one pass after another (each with a fresh Board) until the board exits.
// Returns the process exit status.
int runBoard(Platform& platform, const std::string& commandLine);
// As runBoard, showing each pass's Board to passStarted before the pass runs: tests change a call's
// state in the middle of it (an idle limit only a transfer would set).
int runBoardWatched(Platform& platform, const std::string& commandLine, const std::function<void(Board&)>& passStarted);

// The call, from the waiting screen to the exit that ends it: the wait, the answer, the logon (none
// for the sysop's own session, which starts in the sysop menu) and the menus, whose loop only an exit
// ends.
[[noreturn]] void serveCall(Board& b);

// The COM port a command line selects: "L" anywhere (any case) means local mode, 0; otherwise its
// numeric value when that is positive; otherwise the configured port.
int commandLineComPort(const std::string& commandLine, int configuredPort);

}  // namespace orva
