#pragma once
#include <string>
#include "platform/sim/sim_platform.h"
#include "platform/sim/temp_directory.h"
#include "startup/board.h"

namespace orva {

// A Board on the simulated platform for tests of single operations: a fresh board directory
// (optionally a copy of a template), a SimPlatform on it and a Board with a small configuration
// filled in: every block sized, COM port 0, carrier mask 128, 25 screen lines, a board name.
// Tests set what they need on board.config or board.out before calling the operation.
struct SimBoard {
  explicit SimBoard(const std::string& boardTemplate = "");

  TempDirectory directory;
  SimPlatform platform;
  Board board;

  SimConsole& console() { return platform.simConsole(); }
  SimLine& line() { return platform.simLine(); }
  SimClock& clock() { return platform.simClock(); }
};

// The configuration SimBoard starts with.
Config minimalConfig();

}  // namespace orva
