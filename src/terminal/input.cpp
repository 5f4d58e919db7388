#include "terminal/input.h"

#include <string>

#include "board/board.h"
#include "terminal/caller_output.h"
#include "terminal/output.h"

namespace orva {

namespace {

void flushKeyboard(Board& b) {
  while (b.console().readKey() >= 0) {
  }
}

}  // namespace

// A key that came after the board's last output may answer it: only what the caller typed before
// that is dropped.
void flushInput(Board& b) {
  flushKeyboard(b);
  if (b.config.comPort > 0) b.line().discardInputBeforeLastWrite();
}

void flushAllInput(Board& b) {
  flushKeyboard(b);
  if (b.config.comPort > 0) b.line().discardInput();
}

void checkCarrier(Board& b) {
  if (b.out.localOnly || b.config.comPort == 0) {
    b.in.carrierUp = true;
    return;
  }
  int mask = b.config.carrierMask;
  b.in.carrierUp = (b.line().modemStatus() & mask) == mask;
}

void eraseInput(Board& b) {
  std::size_t n = b.in.inputText.size();
  if (n == 0) return;
  printLocal(b, std::string(n, '\b') + std::string(n + 1, ' ') + std::string(n + 1, '\b'));
  eraseForCaller(b, n);
}

void invalidCommand(Board& b) {
  printLine(b, lineEnd + colour(b, Colour::brightRed) + "Invalid command. Press ? for help menu.");
  flushInput(b);
}

void accessDenied(Board& b) {
  printLine(b, std::string(lineEnd) + "Sorry, access not authorized.");
}

}  // namespace orva
