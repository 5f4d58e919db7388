#pragma once
#include <string>
#include "platform/platform.h"

namespace orva {

// Runs the board: one pass after another (each with a fresh Board) until the board exits.
// Returns the process exit status.
int runBoard(Platform& platform, const std::string& commandLine);

}  // namespace orva
