#pragma once
#include <string>
#include "platform/sim/sim_platform.h"
#include "platform/sim/temp_directory.h"
#include "startup/board.h"

namespace orva {

// A Board on the simulated platform for tests of single operations: a fresh board directory
// (optionally a copy of a template), a SimPlatform on it and a Board with a configuration: the
// template's ORVACFG.DAT when it has one, else a small one with every block sized, COM port 0,
// carrier mask 128, 25 screen lines and a board name. Tests set what they need on board.config or
// board.out before calling the operation:
//
//     SimBoard s;
//     s.remoteCaller();
//     s.line().callerTypes("y");
//     askYesNo(s.board);
struct SimBoard {
  explicit SimBoard(const std::string& boardTemplate = "");

  // A caller on COM1 with carrier, the line open and the output going to the caller too.
  void remoteCaller(const std::string& connectText = "CONNECT 2400");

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
