#include <cmath>
#include "board/board.h"
#include "board/board_exits.h"
#include "platform/keys.h"
#include "startup/modem.h"
#include "startup/start_board.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"
#include "terminal/pass_exits.h"
#include "terminal/status_log.h"

namespace orva {
namespace {

std::string at(int row, int column) {
  return std::string(csi) + std::to_string(row) + ";" + std::to_string(column) + "H";
}

void drawLastUserLine(Board& b) {
  guarded(b, [&] { loadStatusLog(b); });
  const std::string& name = b.stats.statusLines[statusLine::lastCaller];
  const std::string& logOns = b.stats.statusLines[statusLine::totalLogons];
  const std::string& boardName = b.config.boardName();
  const int length = static_cast<int>(name.size() + boardName.size() + logOns.size());
  // Centres the visible line; a long one starts at the left edge.
  const int indent = std::max(0, (80 - (length + 30)) / 2 - 2);
  printLocal(b, std::string(csi) + "0;1;32m" + csi + std::to_string(indent) + "CLast User: " + csi + "0;1;36m" +
                    name + "  " + csi + "0;1;37;44m" + "  " + boardName + "  " + csi +
                    "0;1;32;40m  Total Log Ons: " + csi + "0;1;33m" + logOns + lineEnd);
}

void drawKeyHelp(Board& b) {
  printLocal(b, std::string(csi) + "0;1;33m" + csi + "8CPress " + csi + "0;1;37;47m[\x11\xC4\xD9 ENTER]" + csi +
                    "0;1;33m for Sysop Menu - Press " + csi + "0;1;37;47m[SPACE BAR]" + csi + "0;1;33m to Log On" +
                    lineEnd);
}

void drawSystemStatus(Board& b) {
  printLocal(b, std::string(csi) + "0;1;32m" + csi + "14CSystem Status: " + csi + "0;1;31m" +
                    (b.config.comPort == 0 ? "Waiting for User" : "Waiting for Call") + lineEnd);
}

// The seven rows from waitRow down: bars between the last caller, the keys and the status.
void drawWaitingBlock(Board& b) {
  clearScreen(b);
  printLocal(b, at(b.modem.waitRow, 1));
  drawBar(b);
  drawLastUserLine(b);
  drawBar(b);
  drawKeyHelp(b);
  drawBar(b);
  drawSystemStatus(b);
  drawBar(b);
}

void drawDateAndTime(Board& b) {
  printLocal(b, at(b.modem.waitRow + 5, 46) + csi + "0;1;37;40m : " + b.time.todayText + " - " + b.time.nowText + csi +
                    "0;30;40m" + " " + lineEnd);
}

// The block moves down a step every minute, so no row of the screen burns in.
int nextWaitRow(int row, int screenLines) { return screenLines - 6 >= row + 8 ? row + 8 : 1; }

// One key from the local keyboard: a byte, or 0 and the scan code of an extended key.
std::string readLocalKey(Board& b) {
  const int first = b.console().readKey();
  if (first == -1) return {};
  std::string key(1, static_cast<char>(first));
  if (first == keys::extendedPrefix) {
    const int scan = b.console().readKey();
    if (scan != -1) key += static_cast<char>(scan);
  }
  return key;
}

void sleepUntilNextSecond(Board& b) {
  const double now = b.clock().secondsSinceMidnight();
  b.os.waitForInput(1.0 - std::fmod(now, 1.0) + 0.001);
}

}  // namespace

CallKind waitForCall(Board& b) {
  const std::string altF10{static_cast<char>(keys::extendedPrefix), static_cast<char>(keys::AltF10)};
  for (;;) {
    drawWaitingBlock(b);
    updateDateTime(b);
    const std::string minuteDrawn = b.time.nowText;
    bool clockDrawn = false;
    // Errors while waiting are those trapped from here on.
    b.lastError = 0;
    for (;;) {
      updateDateTime(b);
      if (b.time.nowText != minuteDrawn) {
        b.modem.waitRow = nextWaitRow(b.modem.waitRow, b.config.screenLines);
        break;
      }
      if (!clockDrawn) {
        drawDateAndTime(b);
        clockDrawn = true;
      }
      if (b.clock().timeText() == "23:59:59") throw RunDailyEvent{};
      const int carrier = b.line().modemStatus() & b.config.carrierMask;
      const std::string key = readLocalKey(b);
      if (key == "\r") return CallKind::SysopSession;
      if (key == " ") return CallKind::LocalLogon;
      if (key == altF10 || b.os.stopRequested()) exitBoard(b);
      // "?" also stands for F5, whose scan code is the same byte.
      const bool answerKey = !key.empty() && key.back() == '?';
      if (b.config.comPort > 0 && (carrier == modemStatus::carrier || answerKey || b.line().available() > 0)) {
        sendModemEscape(b, b.config.modemEscape());
        sendModemCommand(b, b.config.modemAnswerCmd());
        return CallKind::Remote;
      }
      if (b.lastError != 0) restartBoard(b);
      sleepUntilNextSecond(b);
    }
  }
}

}  // namespace orva
