/*
 * Lets keys interrupt or hold running output. checkAbortKeys looks for a key without waiting,
 * while pagePause counts lines and stops at a full page; the waiting itself is done by holdForKey.
 * Results are left as flags in b.display, and the code that prints must test them after each call.
 * A carrier lost during a hold leaves by a HangUp exception instead.
 */
#include <string>

#include "board/board.h"
#include "board/board_exits.h"
#include "terminal/call_clock.h"
#include "terminal/caller_output.h"
#include "terminal/input.h"
#include "terminal/key_poll.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

namespace {

bool isAbortKey(int c) { return c == ' ' || c == 'a' || c == 'A'; }

// Holds the output until a key that answers arrives (others are used up and ignored) or the time is
// up, which gives -1. The clock runs on meanwhile, and a lost carrier ends the call silently.
int holdForKey(Board& b, int limitSeconds, KeyOrder order, bool (*answers)(int)) {
  updateElapsed(b);
  const int start = b.time.elapsedSeconds;
  for (;;) {
    // tickClock also refreshes elapsedSeconds, on which the limit below depends. The start is
    // fixed, so ignored keys do not extend the time.
    if (!tickClock(b)) throw HangUp{};
    KeyPress key = takeKey(b, order);
    if (key.present() && answers(key.code)) return key.code;
    if (b.time.elapsedSeconds - start >= limitSeconds) return -1;
    // After an ignored key the loop polls again at once, since more input may already be there.
    if (!key.present()) waitForKeyOrTick(b);
  }
}

bool anyKey(int) { return true; }
bool answersMorePrompt(int c) { return c == 13 || c == 10 || isAbortKey(c); }

}  // namespace

// Both result flags are cleared on entry, so they must be read before the next call. The skip to
// the next message works once: taking it clears nextMessageAllowed, which has to be set again for
// another.
void checkAbortKeys(Board& b) {
  DisplayState& d = b.display;
  d.nextMessageTaken = false;
  d.outputAborted = false;
  KeyPress key = takeKey(b);
  if (!key.present()) return;
  int c = key.code;
  if (isAbortKey(c) || c == 3) {
    d.outputAborted = true;
    d.pageLineCount = 0;
    printLine(b, b.out.abortedText);
  }
  if (d.nextMessageAllowed && (c == 13 || c == 'n' || c == 'N' || c == 25)) {
    d.nextMessageTaken = true;
    d.nextMessageAllowed = false;
    d.pageLineCount = 0;
    printLine(b, std::string(lineEnd) + "[NEXT MESSAGE]");
  }
  if (c == 19 || c == 's' || c == 'S' || c == '*') pauseOutput(b);
  flushInput(b);
}

void pauseOutput(Board& b) { holdForKey(b, 60, KeyOrder::callerFirst, anyKey); }

void pagePause(Board& b) {
  DisplayState& d = b.display;
  d.pageLineCount += 1;
  // The count is kept even with autoPause off. Starting from 1 with a pageLength of 24, the prompt
  // comes after the 23rd line, which leaves a row for it.
  if (d.autoPause == 0 || d.pageLineCount < d.pageLength) return;

  drawStatusLine(b);
  const std::string& prompt = b.config.morePrompt();
  std::string promptColour = b.out.ansiOn ? std::string(csi) + "0;1;37;44m" : "";
  printText(b, promptColour + prompt + colour(b, Colour::brightCyan));
  printLocal(b, b.out.cursorBlock);
  d.outputAborted = false;
  const int answer = holdForKey(b, 180, KeyOrder::localFirst, answersMorePrompt);

  d.pageLineCount = 1;
  // A timeout gives -1, which is no abort key, so after 180 seconds without an answer the output
  // goes on.
  if (isAbortKey(answer)) d.outputAborted = true;
  // Only the prompt's own characters are taken back; the colour sequences around it occupy no
  // columns.
  eraseBack(b, prompt.size());
  printLocal(b, " \b" + colour(b, Colour::brightCyan));
  if (d.outputAborted) printLine(b, b.out.abortedText);
}

}  // namespace orva
