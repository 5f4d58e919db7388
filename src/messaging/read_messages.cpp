/*
 * Runs the message reader as a state machine over the shared b.read. startBase loads the window of
 * the current base and picks the first number; then checkRange, showMessage, readPrompt and
 * advance each return the step to take next, until one returns a step that leaves the base.
 * readMessages turns that last step into its return value or, in the all-bases scan, lets scanOn
 * choose another base and starts again.
 */
#include "messaging/read_messages.h"

#include <algorithm>
#include <optional>
#include <string>

#include "board/board.h"
#include "messaging/message_bases.h"
#include "messaging/message_display.h"
#include "messaging/message_index.h"
#include "messaging/post_message.h"
#include "messaging/read_prompt.h"
#include "records/numeric_value.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "users/hang_up.h"

namespace orva {
namespace {

const std::string& baseName(const Board& b) { return b.config.messageBaseName(b.read.currentBase); }

// The window of the current base from the index; false when the index could not be read.
bool readWindow(Board& b) {
  const std::optional<MessageIndex> index = readMessageIndex(b);
  if (!index) return false;
  ReadState& r = b.read;
  r.highNumber = (*index)[static_cast<std::size_t>(r.currentBase - 1)];
  // With 100 messages kept, a highest number of 250 gives 151 and one of 30 gives 1. An empty base
  // has low 1 and high 0, so both start functions must stop before the display loop uses that
  // window.
  r.lowNumber = std::max(1, r.highNumber - b.config.messagesKept + 1);
  return true;
}

ReadStep startNewScan(Board& b) {
  ReadState& r = b.read;
  // A reference into the user's record, so the correction below changes the stored position and
  // not a copy.
  std::int16_t& lastRead = b.user.currentLastRead[r.currentBase];
  // Positions beyond the base's end (a renumbered base) start again at its window.
  if (r.highNumber < lastRead) lastRead = static_cast<std::int16_t>(r.lowNumber);
  r.currentNumber = lastRead + 1;
  // The cap matches what checkRange does to old positions. With a window of 151-250 and a last
  // read of 20, 230 numbers lie ahead but 100 are announced, and reading starts at 151 instead of
  // 21. An empty base can give -1 here, hence the test for less than 1.
  const int count = std::min(r.highNumber - lastRead, b.config.messagesKept);
  if (count < 1) {
    printText(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "No NEW " + baseName(b) + " messages... ");
    return ReadStep::endOfBase;
  }
  printLine(b, std::string(lineEnd) + colour(b, Colour::white) + std::to_string(count) + " NEW " + baseName(b) +
                   " message" + (count == 1 ? ": " : "s: "));
  return ReadStep::checkRange;
}

ReadStep startForwardRead(Board& b) {
  ReadState& r = b.read;
  if (r.highNumber == 0) {
    printText(b, colour(b, Colour::brightGreen) + "No messages.");
    return ReadStep::messageMenu;
  }
  printLine(b, colour(b, Colour::brightCyan) + "Low Message # is" + numberText(r.lowNumber) + " - High Message # is" +
                   numberText(r.highNumber));
  std::int16_t& lastRead = b.user.currentLastRead[r.currentBase];
  // This raises the position in the user's record itself, before anything is read, and not just
  // the number offered below.
  if (lastRead < r.lowNumber) lastRead = static_cast<std::int16_t>(r.lowNumber);
  printText(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Start at Message #: ");
  const std::string entry = inputLine(b, {.upperCase = true,
                                          .forbiddenSet = ForbiddenSet::words,
                                          .maxLength = 5,
                                          .pretyped = std::to_string(lastRead)})
                                .text;
  // 0 stands for no usable number and leads back to the menu. Other numbers are not compared with
  // the window here; checkRange does that.
  r.currentNumber = entry.empty() || checkNumeric(entry) ? 0 : wholeValue(entry.substr(0, 4));
  return r.currentNumber == 0 ? ReadStep::messageMenu : ReadStep::checkRange;
}

// The reader's fields start afresh with every base it reads.
ReadStep startBase(Board& b) {
  ReadState& r = b.read;
  r.messagesVisited = true;
  r.backwards = false;
  r.referenceMode = false;
  if (r.newOnly) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + "Checking for NEW " + baseName(b) +
                     " messages... ");
  } else {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightWhite) + "Forward Message Read Mode" + lineEnd);
  }
  flushInput(b);
  // Both start functions depend on the window read here. An unreadable index returns messageMenu,
  // which ends an all-bases scan as well.
  if (!readWindow(b)) return ReadStep::messageMenu;
  return r.newOnly ? startNewScan(b) : startForwardRead(b);
}

ReadStep checkRange(Board& b) {
  ReadState& r = b.read;
  if (r.currentNumber > r.highNumber) {
    printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "End of " + baseName(b) + " messages.");
    return ReadStep::endOfBase;
  }
  // Stepping back from the lowest message, say from 151 to 150, lands here: the number returns to
  // 151 and the direction turns forward.
  if (r.currentNumber < r.lowNumber) {
    r.backwards = false;
    r.currentNumber = r.lowNumber;
  }
  return ReadStep::show;
}

ReadStep advance(Board& b) {
  // Counted before the carrier check, so the read is in the day's figures even when the caller has
  // dropped.
  b.stats.countOne(statusLine::readsToday);
  checkCarrier(b);
  if (!b.in.carrierUp) endCall(b);
  ++b.read.currentNumber;
  return ReadStep::checkRange;
}

// The display loop of one base, from its start to the end of its messages or a way out.
ReadStep readBase(Board& b) {
  ReadStep step = startBase(b);
  for (;;) {
    switch (step) {
      case ReadStep::checkRange:
        step = checkRange(b);
        break;
      case ReadStep::show:
        step = showMessage(b);
        break;
      case ReadStep::advance:
        step = advance(b);
        break;
      case ReadStep::prompt:
        step = readPrompt(b);
        break;
      // endOfBase, messageMenu and mainMenu leave the loop here, also when startBase returns them.
      // A new ReadStep without its own case would end the base too.
      default:
        return step;
    }
  }
}

// At the end of a base in the all-bases scan: the offer to post there, then the next base the caller
// may use. False when the scan ends.
bool scanOn(Board& b, int& scanned) {
  for (;;) {
    if (mayUseBase(b, scanned)) {
      const std::string& green = colour(b, Colour::brightGreen);
      printText(b, std::string(lineEnd) + green + "Post a " + b.config.messageBaseName(scanned) + " message " + green +
                       "(N/y/abort)? ");
      const Answer answer = askYesNo(b, Answer::no);
      if (answer == Answer::abort) return false;
      // The offer lets a caller past the post limit post here.
      if (answer == Answer::yes && postMessage(b) == PostEnd::abort) return false;
    }
    // If base 3 was just read, 4 is closed and 5 is open, the first pass stops at 4, the second
    // skips the offer for 4 and moves on to 5. The offer is thus made just for the base that was
    // read.
    if (++scanned > messageBaseCount) {
      printText(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "That's all of em!");
      return false;
    }
    if (mayUseBase(b, scanned)) {
      b.read.currentBase = scanned;
      return true;
    }
  }
}

}  // namespace

bool readMessages(Board& b) {
  int scanned = b.read.currentBase;
  for (;;) {
    const ReadStep end = readBase(b);
    if (end == ReadStep::mainMenu) return false;
    // Past this line the step is endOfBase within an all-bases scan.
    if (end == ReadStep::messageMenu || !b.read.allBases) return true;
    if (!scanOn(b, scanned)) return true;
  }
}

}  // namespace orva
