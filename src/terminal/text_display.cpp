/*
 * Shows a text file line by line, with paging, abort keys and a carrier check. showTextFile reads
 * a line, hands it to printPagedLine and then lets pagePause count it. outputAborted is the shared
 * stop signal: the key checks and the page prompt set it, and the loop ends on it.
 */
#include "terminal/text_display.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/board_exits.h"
#include "board/letter_case.h"
#include "platform/dos_error.h"
#include "platform/text_line_reader.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/line_control.h"
#include "terminal/output.h"

namespace orva {

const char* autoPauseText(int autoPause) {
  return autoPause == 1 ? "Auto pause on." : "Auto Pause off.";
}

void showTextFile(Board& b, const std::string& name) {
  b.display.displayFile = name;
  showTextFile(b);
}

void showTextFile(Board& b) {
  DisplayState& d = b.display;
  d.pageLineCount = 1;
  d.outputAborted = false;
  // guarded's outcome is judged by lastError below, so an error left from earlier work must not
  // remain.
  b.lastError = 0;
  d.displayFile = upperCased(d.displayFile);
  printLine(b, colour(b, Colour::brightCyan));
  std::optional<TextLineReader> text;
  bool opened = guarded(b, [&] { text.emplace(b.files(), d.displayFile); });
  if (b.lastError == dosErrors::fileNotFound) {
    if (b.in.fileMenuMode) {
      printLine(b, "Sorry, that text file cannot be found.");
    } else {
      printLine(b, "\"" + d.displayFile + "\" file not found.");
    }
  } else if (b.lastError == dosErrors::badFileName) {
    printLine(b, "Bad file name.");
  }
  if (!opened || b.lastError != 0) {
    // A file that could not be opened looks like an aborted one to the code that called.
    d.outputAborted = true;
    return;
  }
  // Read as it is shown, so that a long file takes no more memory than a short one.
  std::string_view line;
  bool more = false;
  const std::function<void()> readLine = [&] { more = text->next(line); };   // made once, not per line
  while (!d.outputAborted) {
    if (!guarded(b, readLine)) {
      d.outputAborted = true;
      return;
    }
    if (!more) break;
    printPagedLine(b, line);
    if (!d.outputAborted) pagePause(b);
  }
}

void printPagedLine(Board& b, std::string_view line) {
  checkAbortKeys(b);
  // Returning here keeps the flags for the caller; the second checkAbortKeys below would clear
  // them.
  if (b.display.outputAborted || b.display.nextMessageTaken) return;
  printLine(b, line);
  if (!b.out.localOnly) {
    // Waits for the transmitter, at most about 30 seconds, before the carrier is checked, so a
    // lost call ends here and not after the whole file.
    waitLineStatus(b);
    checkCarrier(b);
    if (!b.in.carrierUp) throw HangUp{};
  }
  checkAbortKeys(b);
}

void showAbortHint(Board& b) {
  printLine(b, std::string(" - Press SPACE to ABORT - ") + autoPauseText(b.display.autoPause));
}

}  // namespace orva
