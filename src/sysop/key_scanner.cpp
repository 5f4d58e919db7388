#include <string>

#include "board/board.h"
#include "sysop/sysop_commands.h"
#include "terminal/input.h"
#include "terminal/key_poll.h"
#include "terminal/output.h"

namespace orva {

namespace {

// Everything waiting on the local keyboard and the line, byte for byte: an extended key is its 0 and
// its scan code, a caller's cursor key its whole escape sequence. The line's bytes are dropped while
// the sysop has the board with F3.
std::string takeArrivals(Board& b) {
  std::string bytes;
  for (int key = b.console().readKey(); key != -1; key = b.console().readKey()) bytes += static_cast<char>(key);
  for (int byte = b.line().readByte(); byte != -1; byte = b.line().readByte())
    if (!b.in.localKeysOnly) bytes += static_cast<char>(byte);
  return bytes;
}

}  // namespace

void scanKeyCodes(Board& b) {
  printText(b, colour(b, Colour::brightWhite) + lineEnd + "Press key to scan: ");
  printLocal(b, b.out.cursorBlock);
  std::string received;
  for (;;) {
    checkLine(b);
    received = takeArrivals(b);
    if (!received.empty()) break;
    waitForKeyOrTick(b);
  }
  // The rest of a sequence follows within a tenth of a second of each part of it.
  for (;;) {
    b.clock().sleep(0.1);
    const std::string more = takeArrivals(b);
    if (more.empty()) break;
    received += more;
  }
  std::string codes;
  for (const char c : received) codes += numberText(static_cast<unsigned char>(c));
  printLine(b, codes);
}

}  // namespace orva
