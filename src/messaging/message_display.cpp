#include "messaging/message_display.h"

#include <string>
#include <vector>

#include "board/board.h"
#include "messaging/message_file.h"
#include "messaging/read_prompt.h"
#include "platform/dos_error.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/supplied_text.h"
#include "terminal/text_display.h"
#include "users/hang_up.h"

namespace orva {
namespace {

// Nothing when the number has no file (pruned, deleted or moved). The read is the look for it: only
// a read that fails asks whether the file is there at all, so a reader's every message costs one.
std::optional<std::vector<std::string>> messageLines(Board& b, const std::string& path) {
  std::optional<std::vector<std::string>> lines;
  guarded(b, [&] {
    try {
      lines = b.files().readLines(path);
      keepAsTyped(*lines);
    } catch (const DosError&) {
      lines.reset();
      if (!b.files().exists(path)) return;
      lines.emplace();   // there but unreadable: past the trap it shows as a message without lines
      throw;
    }
  });
  return lines;
}

// A number without a file is passed without a word, and a window of them (a base pruned or renumbered,
// a high number far past its files) is as long as the index says: on the way the watchdog runs and the
// caller's abort key is heard, so no stretch of numbers holds the line. True when the caller aborted.
bool skipAborted(Board& b) {
  checkLine(b);
  checkAbortKeys(b);
  return b.display.outputAborted;
}

void printTitle(Board& b) {
  const ReadState& r = b.read;
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + b.config.messageBaseName(r.currentBase) +
                   " Message #" + numberText(r.currentNumber) + " of" + numberText(r.highNumber) +
                   colour(b, Colour::brightYellow));
}

// The header unpaged up to the subject line, the rest paged until the caller aborts or takes the
// next message.
void printMessage(Board& b, const std::vector<std::string>& lines) {
  DisplayState& d = b.display;
  std::size_t at = 0;
  while (at < lines.size() && lines[at].rfind("From", 0) != 0) printLine(b, lines[at++]);
  if (at < lines.size()) printLine(b, lines[at++]);
  d.outputAborted = false;
  d.nextMessageTaken = false;
  if (at < lines.size()) printLine(b, lines[at++]);
  while (at < lines.size() && !d.outputAborted && !d.nextMessageTaken) {
    printPagedLine(b, lines[at++]);
    if (d.outputAborted || d.nextMessageTaken) break;
    printText(b, colour(b, Colour::brightCyan));
    pagePause(b);
  }
}

}  // namespace

ReadStep showMessage(Board& b) {
  ReadState& r = b.read;
  r.path = messageFilePath(r.currentBase, r.currentNumber);
  const std::optional<std::vector<std::string>> lines = messageLines(b, r.path);
  checkCarrier(b);
  if (!b.in.carrierUp) endCall(b);
  std::int16_t& lastRead = b.user.currentLastRead[r.currentBase];
  if (lastRead < r.currentNumber) lastRead = static_cast<std::int16_t>(r.currentNumber);
  if (!lines) {
    if (skipAborted(b)) return ReadStep::prompt;
    if (!r.backwards) return ReadStep::advance;
    --r.currentNumber;
    return ReadStep::checkRange;
  }
  r.backwards = false;
  printTitle(b);
  flushInput(b);
  DisplayState& d = b.display;
  d.nextMessageAllowed = true;
  d.pageLineCount = 4;
  printMessage(b, *lines);
  d.nextMessageAllowed = false;
  const MessageValues values = parseMessageFile(*lines);
  r.sender = values.sender;
  r.subject = values.subject;
  r.reference = values.reference;
  r.replies = values.replies;
  if (d.nextMessageTaken && r.referenceMode) return nextMessage(b);
  if (d.nextMessageTaken || (r.continuous && !d.outputAborted)) return ReadStep::advance;
  return ReadStep::prompt;
}

}  // namespace orva
