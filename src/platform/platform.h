#pragma once
#include <memory>
#include <string_view>
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/line.h"
#include "platform/shell.h"

namespace orva {

// Everything the board reaches of the machine. The board polls; waitForInput is what keeps its
// polling loops from spinning: it sleeps until a key or a line byte arrives or the time is up.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual Console& console() = 0;
  virtual Clock& clock() = 0;
  virtual Files& files() = 0;
  virtual Shell& shell() = 0;
  // The line behind COM port n (1 to 4); a NullLine for 0.
  virtual Line& line(int comPort) = 0;
  // Sleep until input from the console or the open line, or until maxSeconds have passed.
  virtual void waitForInput(double maxSeconds) = 0;
  // False only when no key and no line byte can be waiting: nothing has arrived since the console and
  // the lines last looked, and none of them holds anything back or has anything timed. A key check
  // need not look then. This plain form cannot tell, so every check looks.
  virtual bool inputMayBeWaiting() { return true; }
  // Called at the top of every pass of the board (tests use it to stop after so many calls).
  virtual void passStarting() {}
  // One line for the log a service manager keeps of the board (standard error on Linux): why the
  // board stopped or cannot get going, with the cause (file and entry, device, address, the system's
  // reason).
  virtual void logError(std::string_view line) = 0;
  // The machine asks the board to stop (a service manager's stop, the sysop's terminal gone): the
  // call on the line ends as the sysop's hang-up ends it, then the board exits. Asked at every look
  // at the line; once true it stays true.
  virtual bool stopRequested() { return false; }
};

}  // namespace orva
