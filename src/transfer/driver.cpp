#include "transfer/driver.h"

#include "board/board.h"
#include "terminal/callers_program.h"
#include "terminal/output.h"

namespace orva {

namespace {

void moveLocalCursor(Board& b, int row) { printLocal(b, std::string(csi) + std::to_string(row) + ";1H"); }

}  // namespace

std::string driverCommand(const Config& config, std::string_view arguments, const std::string& target) {
  return config.protocolDriver() + " CON port" + numberText(config.comPort) + " handshake both " +
         std::string(arguments) + " " + target;
}

DriverLog runDriver(Board& b, std::string_view arguments, const std::string& target, const DriverRun& run) {
  const std::string command = driverCommand(b.config, arguments, target);
  const std::string before = driverLogText(b.files());
  b.clock().sleep(2);
  moveLocalCursor(b, run.cursorRow);
  // A driver that could not be started leaves DSZ.LOG as it was: the transfer failed.
  const TransferWatch watch{run.way, b.clock().realSecondsFor(stalledTransferSeconds)};
  runCallersProgram(b, command, &watch);
  drawStatusLine(b);
  moveLocalCursor(b, b.config.screenLines - 1);
  return readDriverLog(b.files(), before);
}

}  // namespace orva
