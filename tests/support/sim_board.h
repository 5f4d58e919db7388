#pragma once
#include <string>

#include "platform/sim/sim_platform.h"
#include "platform/sim/temp_directory.h"
#include "startup/board.h"

namespace orva {

// One Board on the simulated platform, for tests of single board operations: no configuration file
// is read, the test sets what the operation needs. Local only until connectCaller().
struct SimBoard {
  TempDirectory directory;
  SimPlatform platform;
  Board b;

  explicit SimBoard(DateTime start = SimClock::defaultStart) : platform(directory.path(), start), b(platform, "") {
    b.out.localOnly = true;
  }

  // A caller on COM1, answered and connected, whose every received byte callerText() shows.
  void connectCaller(const std::string& connectText = "CONNECT 2400") {
    b.config.comPort = 1;
    b.config.carrierMask = 128;
    SimLine& line = platform.simLine();
    line.open(LineSettings{});
    line.addCaller(connectText);
    platform.simClock().advanceBy(0.1);
    line.write("ATA\r");
    platform.simClock().advanceBy(0.1);
    while (line.readByte() != -1) {
    }
    b.out.localOnly = false;
  }

  const std::string& localText() { return platform.simConsole().written(); }
  const std::string& callerText() { return platform.simLine().callerText(); }
  SimClock& clock() { return platform.simClock(); }
};

}  // namespace orva
