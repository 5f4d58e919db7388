#include "terminal/text_display.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/board_exits.h"
#include "platform/dos_error.h"
#include "platform/text_line_reader.h"
#include "records/letter_case.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/line_control.h"
#include "terminal/output.h"
#include "terminal/supplied_text.h"

namespace orva {

namespace {

// About a screen: the most that goes out between two looks at the abort keys within one line.
constexpr std::size_t linePiece = 2048;

// Where a piece of the line that could end at `end` does end: before an escape sequence still open
// there, which a stop after the piece would leave to swallow the "[ABORTED]" that follows.
std::size_t pieceEnd(std::string_view line, std::size_t end) {
  const std::size_t escape = line.rfind('\x1b', end - 1);
  if (escape == std::string_view::npos || escape == 0) return end;
  const bool introduced = escape + 1 < end && std::string_view("[]PX^_").find(line[escape + 1]) != std::string_view::npos;
  for (std::size_t i = introduced ? escape + 2 : escape + 1; i < end; ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c >= 0x40 && c <= 0x7E) return end;
  }
  return escape;
}

// A caller who hung up is gone from the middle of a line as from its end.
void keepToTheCall(Board& b) {
  if (b.out.localOnly) return;
  waitLineStatus(b);
  checkCarrier(b);
  if (!b.in.carrierUp) throw HangUp{};
}

// Whether the caller asked to stop (or to skip to the next message) while a long line was going out.
bool stopped(const DisplayState& d) { return d.outputAborted || d.nextMessageTaken; }

}  // namespace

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

void showSuppliedText(Board& b, std::string_view text) {
  DisplayState& d = b.display;
  d.pageLineCount = 1;
  d.outputAborted = false;
  printLine(b, colour(b, Colour::brightCyan));
  std::string_view rest = text.substr(0, text.find('\x1a'));
  while (!rest.empty() && !d.outputAborted) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    printPagedLine(b, suppliedArtLine(line));
    if (!d.outputAborted) pagePause(b);
  }
}

void printPagedLine(Board& b, std::string_view line) {
  checkAbortKeys(b);
  if (stopped(b.display)) return;
  while (line.size() > linePiece) {
    const std::size_t end = pieceEnd(line, linePiece);
    printText(b, line.substr(0, end));
    line.remove_prefix(end);
    keepToTheCall(b);
    checkAbortKeys(b);
    if (stopped(b.display)) return;
  }
  printLine(b, line);
  keepToTheCall(b);
  checkAbortKeys(b);
}

void showAbortHint(Board& b) {
  printLine(b, std::string(" - Press SPACE to ABORT - ") + autoPauseText(b.display.autoPause));
}

}  // namespace orva
