#include <cstdlib>
#include "board/board.h"
#include "terminal/call_clock.h"
#include "terminal/line_control.h"

namespace orva {

void openComPort(Board& b) {
  b.modem.nominalCps = std::atoi(b.config.portSpeed().c_str()) / 10;
  if (b.config.comPort == 0) return;
  closeComPort(b);
  // Opening the line raises DTR.
  b.line().open(comPortSettings(b.config.comPort, b.config.configuredSpeed, b.config.portSpeed()));
}

void closeComPort(Board& b) {
  // The line outlives the pass that opened it, so close it whatever this pass believes.
  if (b.config.comPort == 0) return;
  b.line().close();
}

void setDtr(Board& b, bool on) { b.line().setDtr(on); }

void waitLineStatus(Board& b) {
  if (b.out.localOnly) return;
  // A transmitter that never comes ready must not hold the board for ever.
  constexpr double longestWait = 30;
  if (b.line().lineStatusReady()) return;   // the usual case, without reading the clock
  const double start = b.clock().secondsSinceMidnight();
  while (!b.line().lineStatusReady() && secondsSince(b, start) < longestWait) b.clock().sleep(0.01);
}

}  // namespace orva
