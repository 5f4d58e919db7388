#include "terminal/error_trap.h"

#include "board/board.h"
#include "board/board_exits.h"
#include "platform/dos_error.h"
#include "terminal/input.h"
#include "terminal/line_control.h"
#include "terminal/output.h"
#include "terminal/pass_exits.h"

namespace orva {

namespace {

// A step that keeps finding its file open is given up after this many tries instead of for ever.
constexpr int openRetries = 10;

// The trap's words go to the caller too, but a line that is gone (the serial device unplugged)
// cannot carry them, and its failure must not break off the recovery they announce.
void tellOfError(Board& b, const std::string& text) {
  try {
    printLine(b, text);
  } catch (const DosError&) {
  }
}

// A log that cannot be written must not stop what the board does next (the restart, the repair it
// tells of, the call).
void appendToErrorLog(Board& b, const std::string& line) {
  try {
    b.files().append("ERROR.LOG", line);
  } catch (const DosError&) {
  }
}

// A full disk turns every caller away until there is room again, and the error log that would tell
// the sysop cannot be written either: the caller is told why, the sysop gets a line on the console
// and beyond it.
void tellOfFullDisk(Board& b, std::string_view reason) {
  tellOfError(b, std::string(lineEnd) + "The system is out of disk space; please call again later.");
  const std::string note = "Out of disk space, callers are turned away until there is room" +
                           (reason.empty() ? std::string() : ": " + std::string(reason));
  printLocal(b, note + lineEnd);
  b.os.logError(note);
}

[[noreturn]] void fatalError(Board& b, int number, std::string_view cause) {
  const std::string text = std::string(lineEnd) + "System Error #" + numberText(number) + " - " +
                           "System must reset (hang-up) to recover. ";
  tellOfError(b, std::string(lineEnd) + text);
  if (number == dosErrors::diskFull)
    tellOfFullDisk(b, cause);
  else
    b.os.logError("System Error #" + numberText(number) + " - System must reset (hang-up) to recover" +
                  (cause.empty() ? "." : ": " + std::string(cause)));
  b.clock().sleep(5);
  logError(b, number);
  restartBoard(b);
}

// The end of every ERROR.LOG line but its line end; "ORVA" stands for no user.
std::string whenAndWho(const std::string& time, const std::string& date, const std::string& userName) {
  return "at " + time + " on " + date + " - " + (userName.empty() ? std::string("ORVA") : userName);
}

}  // namespace

std::string errorLogLine(int number, const std::string& time, const std::string& date, const std::string& userName,
                         std::string_view reason) {
  return "Error -" + numberItem(number) + whenAndWho(time, date, userName) +
         (reason.empty() ? "" : " - " + std::string(reason)) + "\r\n";
}

void logError(Board& b, int number, std::string_view reason) {
  appendToErrorLog(b, errorLogLine(number, b.clock().timeText(), b.clock().dateText(), b.user.currentUserName, reason));
}

std::string repairLogLine(const std::string& repair, const std::string& time, const std::string& date,
                          const std::string& userName) {
  return repair + " " + whenAndWho(time, date, userName) + "\r\n";
}

void logRepair(Board& b, const std::string& repair) {
  printLocal(b, repair + "." + lineEnd);
  appendToErrorLog(b, repairLogLine(repair, b.clock().timeText(), b.clock().dateText(), b.user.currentUserName));
}

void errorTrap(Board& b, int number, std::string_view cause) {
  b.lastError = number;
  switch (number) {
    case dosErrors::divisionByZero:
      if (!b.mainMenuActive) fatalError(b, number, cause);
      tellOfError(b, std::string(lineEnd) + "Division by 0 error. MAIN MENU recover.");
      throw MainMenuRecovery{};
    case dosErrors::deviceTimeout:
      b.clock().sleep(0.2);
      return;
    case dosErrors::badFileNumber:
      // Files are never left open between steps, so there are no data file slots to close.
      if (!b.mainMenuActive) fatalError(b, number, cause);
      tellOfError(b, std::string(lineEnd) + "Bad file name/# error. MAIN MENU recover.");
      throw MainMenuRecovery{};
    case dosErrors::fileNotFound:
    case dosErrors::fileAlreadyOpen:   // guarded retries the step
    case dosErrors::fileAlreadyExists:
    case dosErrors::badFileName:
      return;
    case dosErrors::deviceIo:
      // A device that cannot even be opened again is beyond continuing: the restart after the fatal
      // error then waits for it as for a device missing at start.
      try {
        openComPort(b);
      } catch (const DosError& reopening) {
        fatalError(b, number, cause.empty() ? std::string_view(reopening.what()) : cause);
      }
      return;
    case dosErrors::bufferOverflow:
      flushAllInput(b);
      return;
    case dosErrors::pathNotFound:
      tellOfError(b, std::string(lineEnd) + "Path not found.");
      return;
    default:
      fatalError(b, number, cause);
  }
}

bool guarded(Board& b, const std::function<void()>& step) {
  for (int attempt = 1;; ++attempt) {
    try {
      step();
      return true;
    } catch (const DosError& e) {
      errorTrap(b, e.number, e.what());
      if (e.number != dosErrors::fileAlreadyOpen || attempt == openRetries) return false;
    }
  }
}

bool createWholeFile(Board& b, const std::string& path, const std::string& bytes) {
  if (guarded(b, [&] { b.files().writeAll(path, bytes); })) return true;
  errorTrap(b, dosErrors::badFileNumber);
  return false;
}

MainMenuScope::MainMenuScope(Board& b) : b_(b), outer_(b.mainMenuActive) { b_.mainMenuActive = true; }
MainMenuScope::~MainMenuScope() { b_.mainMenuActive = outer_; }

}  // namespace orva
