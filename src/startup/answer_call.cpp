#include "board/board.h"
#include "board/board_exits.h"
#include "startup/modem.h"
#include "terminal/call_clock.h"
#include "terminal/caller_output.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {
namespace {

constexpr double carrierWaitSeconds = 45;

// The status row of the waiting block, where the call's progress is shown.
void showCallState(Board& b, const std::string& text) {
  printLocal(b, std::string(csi) + std::to_string(b.modem.waitRow + 5) + ";29H" + text);
}

void startLocalSession(Board& b, CallKind kind) {
  showCallState(b, std::string(csi) + "0;1;37;45m  LOCAL INTERRUPT  " + csi + "0;1;36m");
  b.time.timeLimitMinutes = 180;
  b.out.localOnly = true;
  b.user.effectiveTransferAccess = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  b.user.effectiveMessageAccess = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
  b.in.idleLimitSeconds = 1800;
  b.display.pageLength = b.config.screenLines - 3;
  // Callers get a busy line while the sysop uses the board.
  sendModemCommand(b, b.config.modemBusyCmd());
  if (b.config.comPort > 0) b.clock().sleep(1);
  flushAllInput(b);
  if (kind == CallKind::SysopSession) {
    b.user.currentUserName = sysopName;
    for (int slot = userField::lastCallDate; slot <= userField::downloadBytes; ++slot)
      b.user.currentRecord[slot] = "N/A";
    flushAllInput(b);
    clearScreen(b);
    drawStatusLine(b);
  }
}

void waitForCarrier(Board& b) {
  for (;;) {
    checkCarrier(b);
    if (b.in.carrierUp || secondsSince(b, b.time.callStart) >= carrierWaitSeconds) return;
    b.clock().sleep(0.05);
  }
}

void askForAnsi(Board& b) {
  // The caller's bell goes out with the question: a write after it would make an answer sent the
  // instant the question arrived count as typed ahead.
  const std::string question = std::string(lineEnd) + std::string(16, ' ') + "Would you like Ansi Color/Graphics (ENTER=No)? ";
  printLocal(b, question);
  sendToCaller(b, question + "\a");
  waitLineStatus(b);
  b.out.ansiOn = askYesNo(b, Answer::no) == Answer::yes;
  buildColours(b);
}

void startRemoteSession(Board& b) {
  showCallState(b, std::string(csi) + "0;1;5;37;41m  CALL ANSWERED   " + csi + "0;1;36m");
  waitForCarrier(b);
  if (!b.in.carrierUp) {
    showCallState(b, std::string(csi) + "0;1;37;46m    NO CARRIER    " + csi + "0;1;36;40m");
    b.clock().sleep(2);
    throw HangUp{};
  }
  b.user.currentRecord[userField::phoneNumber] = "Remote";
  // Everything since the ring is still unread, the connect message among it.
  b.config.portSpeed() = connectSpeed(takeModemText(b));
  openComPort(b);
  b.out.localOnly = false;
  flushAllInput(b);
  showCallState(b, std::string(csi) + "0;1;33;44m   " + "CONNECT " + b.config.portSpeed() + "   ");
  clearScreen(b);
  updateDateTime(b);
  printLine(b, centred(b.config.portSpeed() + " Baud connection at " + b.time.nowText + " on " + b.time.todayText));
  printLine(b, lineEnd + centred(std::string("ORVANET ") + versionText + " by " + authorCredit + " - ID: " + buildTag));
  // What the line found out about the caller's terminal is for the sysop's eyes only.
  if (const std::string terminal = b.line().callerTerminal(); !terminal.empty()) printLocal(b, centred(terminal) + lineEnd);
  askForAnsi(b);
}

}  // namespace

void answerCall(Board& b, CallKind kind) {
  updateDateTime(b);
  b.user.logonTime = b.time.nowText;
  b.time.callStart = b.clock().secondsSinceMidnight();
  b.clock().sleep(0.1);
  updateElapsed(b);
  if (kind == CallKind::Remote) startRemoteSession(b);
  else startLocalSession(b, kind);
}

}  // namespace orva
