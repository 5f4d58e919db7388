#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/board.h"
#include "platform/keys.h"
#include "support/sim_board.h"
#include "support/text_count.h"
#include "terminal/output.h"

namespace orva {

// One board on the simulated platform, local until connectCaller(), with the colour texts built.
class TerminalTest : public ::testing::Test {
 protected:
  TerminalTest() {
    b.out.localOnly = true;
    buildColours(b);
    b.time.callStart = b.clock().secondsSinceMidnight();
  }

  // A caller on COM1, answered and on line; callerText() holds what the board sends from here on.
  void connectCaller() {
    b.config.comPort = 1;
    SimLine& line = sim.line();
    line.open(LineSettings{});
    line.addCaller("CONNECT 2400");
    sim.clock().advanceBy(0.1);
    line.write("ATA\r");
    while (line.readByte() != -1) {
    }
    b.out.localOnly = false;
  }

  void ansi() {
    b.out.ansiOn = true;
    buildColours(b);
  }

  // The caller types at a virtual time from now (while the board waits for input).
  void callerTypesIn(double seconds, std::string bytes) {
    sim.clock().scheduleIn(seconds, [this, bytes] { sim.line().callerTypes(bytes); });
  }
  void localTypesIn(double seconds, std::string bytes) {
    sim.clock().scheduleIn(seconds, [this, bytes] { sim.console().press(bytes); });
  }
  void localKeyIn(double seconds, int scanCode) {
    sim.clock().scheduleIn(seconds, [this, scanCode] { sim.console().pressExtended(scanCode); });
  }

  const std::string& callerText() { return sim.line().callerText(); }
  const std::string& localText() { return sim.console().written(); }
  static int count(const std::string& text, const std::string& what) { return testing::countOf(text, what); }

  SimBoard sim;
  Board& b = sim.board;
};

}  // namespace orva
