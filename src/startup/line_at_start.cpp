#include <string>

#include "board/board.h"
#include "board/board_exits.h"
#include "platform/dos_error.h"
#include "startup/modem.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {

namespace {

std::string cannotOpen(const Board& b, const DosError& e) {
  return "COM" + std::to_string(b.config.comPort) + " cannot be opened: " + e.what();
}

// A listener the system refuses, or a setting that names no line: the board stops, so that the
// service manager's restart policy takes over instead of a restart every few seconds for ever.
[[noreturn]] void stopBoard(Board& b, const LineSetupError& e) {
  const std::string why = cannotOpen(b, e);
  printLocal(b, why + lineEnd);
  b.console().beep();
  b.os.logError(why);
  logError(b, e.number, why);
  throw ExitBoard{1};
}

}  // namespace

void openLineAtStart(Board& b) {
  try {
    openComPort(b);
  } catch (const LineSetupError& e) {
    stopBoard(b, e);
  } catch (const DosError& e) {
    // A device that is not there yet (a USB adapter to plug in) is waited for: named on the screen
    // long enough to be read, then the trap's restart tries it again.
    const std::string why = cannotOpen(b, e);
    printLocal(b, why + lineEnd);
    b.os.logError(why);
    b.clock().sleep(5);
    throw;
  }
  const std::string address = b.line().address();
  if (b.firstPass && b.config.comPort != 0 && !address.empty()) printLocal(b, "Listening on " + address + lineEnd);
}

}  // namespace orva
