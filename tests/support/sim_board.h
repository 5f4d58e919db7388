#pragma once
#include <string>
#include "board/board.h"
#include "platform/sim/sim_platform.h"
#include "platform/sim/temp_directory.h"

namespace orva {

// A Board on the simulated platform for tests of single operations: a fresh board directory
// (optionally a copy of a template), a SimPlatform on it and a Board with a configuration: the
// template's ORVACFG.DAT when it has one, else a small one with every block sized, COM port 0,
// carrier mask 128, 25 screen lines and a board name. Tests set what they need on board.config or
// board.out before calling the operation:
//
//     SimBoard s;
//     s.connectCaller();
//     s.line().callerTypes("y");
//     askYesNo(s.board);
//
// The output is local only until connectCaller().
struct SimBoard {
  explicit SimBoard(const std::string& boardTemplate = "", DateTime start = SimClock::defaultStart);
  explicit SimBoard(DateTime start) : SimBoard("", start) {}

  // A caller on COM1, answered and on line: the output goes to the caller too from here on.
  void connectCaller(const std::string& connectText = "CONNECT 2400");

  TempDirectory directory;
  SimPlatform platform;
  Board board;

  SimConsole& console() { return platform.simConsole(); }
  SimLine& line() { return platform.simLine(); }
  SimClock& clock() { return platform.simClock(); }
  const std::string& localText() const { return platform.simConsole().written(); }
  const std::string& callerText() const { return platform.simLine().callerText(); }
};

// The configuration SimBoard starts with.
Config minimalConfig();

}  // namespace orva
