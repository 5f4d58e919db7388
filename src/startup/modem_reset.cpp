#include <string>

#include "board/board.h"
#include "startup/modem.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {
namespace {

constexpr int attemptsPerPhase = 5;
constexpr double replySeconds = 6;

// Waits for the modem's first character until `mark` + 6 seconds, then gives it 0.1 second to
// finish and takes everything it sent. Empty when it stayed silent.
std::string modemReply(Board& b, double mark) {
  Line& line = b.line();
  while (line.available() == 0) {
    const double left = replySeconds - secondsSince(b, mark);
    if (left <= 0) return {};
    // Keys typed now are flushed before the waiting screen anyway; taking them keeps the wait
    // from waking at once again and again.
    while (b.console().readKey() != -1) {
    }
    b.os.waitForInput(left);
  }
  b.clock().sleep(0.1);
  return takeModemText(b);
}

void escapeWhenOnline(Board& b) {
  checkCarrier(b);
  if (b.in.carrierUp) sendModemEscape(b, b.config.modemEscape());
}

// The problem goes to the error log with the line and the entry to look at: the board goes on
// without a modem that answers, and a service's sysop sees nothing of the screen.
void logModemProblem(Board& b, const std::string& problem, int entry) {
  const std::string address = b.line().address();
  b.os.logError("COM" + std::to_string(b.config.comPort) + (address.empty() ? "" : " (" + address + ")") + ": " +
                problem + " (ORVACFG.DAT block 1, entry " + std::to_string(entry) + ", \"" + b.config.entry(entry) +
                "\"): no OK from the modem in " + std::to_string(attemptsPerPhase) + " tries.");
}

void reportOk(Board& b) { printLocal(b, std::string(csi) + "0;1;33mOK" + std::string(20, ' ') + lineEnd); }

void reportFailure(Board& b) {
  ++b.modem.modemRetryCount;
  printLocal(b, std::string(csi) + "0;1;31mFailed. Retry #" + numberItem(b.modem.modemRetryCount) + lineEnd);
}

// One reset attempt; a device failure counts as a failed attempt after the trap has seen it.
bool tryReset(Board& b) {
  std::string reply;
  const bool ran = guarded(b, [&] {
    setDtr(b, false);
    openComPort(b);
    b.line().write("\r\n\r\n");
    escapeWhenOnline(b);
    b.clock().sleep(1);
    flushAllInput(b);
    const double mark = b.clock().secondsSinceMidnight();
    sendModemCommand(b, b.config.modemResetCmd());
    reply = modemReply(b, mark);
  });
  // "0" is the numeric form of OK. A bare "O" is not enough: "ERROR" holds one too.
  return ran && (reply.find("OK") != std::string::npos || reply.find('0') != std::string::npos);
}

bool tryInit(Board& b) {
  std::string reply;
  const bool ran = guarded(b, [&] {
    flushAllInput(b);
    // The escape and the pause count against the modem's 6 seconds.
    const double mark = b.clock().secondsSinceMidnight();
    escapeWhenOnline(b);
    b.clock().sleep(1);
    flushAllInput(b);
    sendModemCommand(b, b.config.modemInitCmd());
    reply = modemReply(b, mark);
  });
  // Only the verbose "OK" proves the init string was taken.
  return ran && reply.find("OK") != std::string::npos;
}

void resetPhase(Board& b) {
  for (;;) {
    printLocal(b, std::string(csi) + "0;1;36m" + csi + "3;27H" + " Modem Reset: _\b");
    if (b.modem.modemRetryCount == attemptsPerPhase) {
      printLocal(b, std::string(csi) + "0;1;31mReset problem; check RESET string." + lineEnd);
      logModemProblem(b, "Reset problem; check RESET string", 8);
      b.console().beep();
      b.modem.modemRetryCount = 0;
      return;
    }
    if (tryReset(b)) {
      reportOk(b);
      b.modem.modemRetryCount = 0;
      return;
    }
    reportFailure(b);
  }
}

void initPhase(Board& b) {
  for (;;) {
    printLocal(b, std::string(csi) + "0;1;36m" + csi + "4;28HModem Init : _\b");
    if (b.modem.modemRetryCount == attemptsPerPhase) {
      printLocal(b, std::string(csi) + "0;1;31mInit problem; check INIT string." + lineEnd);
      logModemProblem(b, "Init problem; check INIT string", 9);
      b.console().beep();
      b.clock().sleep(3);
      printLocal(b, std::string(csi) + "0;1;36m");
      return;
    }
    if (tryInit(b)) {
      reportOk(b);
      flushAllInput(b);
      return;
    }
    reportFailure(b);
  }
}

}  // namespace

void resetAndInitModem(Board& b) {
  b.modem.waitRow = 1;
  if (b.config.comPort == 0) return;
  resetPhase(b);
  initPhase(b);
}

}  // namespace orva
