/*
 * Lends the line to an outside program and takes it back, turning a failed start into a log entry
 * and a false result.
 */
#include "terminal/callers_program.h"

#include "board/board.h"
#include "platform/shell.h"
#include "terminal/error_trap.h"
#include "terminal/line_control.h"

namespace orva {

bool runCallersProgram(Board& b, const std::string& command, const TransferWatch* transfer) {
  Line& line = b.out.localOnly ? b.os.line(0) : b.line();
  bool started = true;
  guarded(b, [&] {
    try {
      if (transfer)
        line.runTransfer(command, b.files().currentDirectory(), *transfer);
      else
        line.runAttached(command, b.files().currentDirectory());
    } catch (const ProgramNotStarted& e) {
      // Only a failed start clears the flag; after a DosError that guarded absorbs, the result is
      // still true.
      started = false;
      logError(b, e.number, e.what());
    }
  });
  openComPort(b);
  return started;
}

}  // namespace orva
