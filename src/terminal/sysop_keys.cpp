#include <string>
#include <utility>

#include "board/board.h"
#include "board/board_exits.h"
#include "platform/keys.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/pass_exits.h"

namespace orva {

void sysopKey(Board& b, int scanCode, bool singleKeyPrompt) {
  InputState& in = b.in;
  switch (scanCode) {
    case keys::F1:
      if (singleKeyPrompt) {
        // The waiting menu sees chatPending and starts the chat itself.
        in.chatPending = true;
        return;
      }
      chat(b);
      return;
    case keys::F2:
      printLine(b, std::string(" ") + doubleLineEnd + sysopName + " OFFLINE.");
      // Only a running chat has time to give back: haltStart may be left from an earlier halt.
      if (in.inChat) creditHaltedTime(b);
      in.inChat = false;
      in.chatDone = true;
      in.chatPending = false;
      return;
    case keys::F3:
      printLine(b, " ");
      in.inChat = false;
      throw SysopMenuJump{};
    case keys::F9:
      printLocal(b, std::string(" \b") + lineEnd);
      throw HangUp{};
    case keys::F10:
      restartBoard(b);
    default:
      return;
  }
}

bool runPendingChat(Board& b) {
  if (!b.in.chatPending) return false;
  b.in.chatPending = false;
  chat(b);
  return true;
}

void chat(Board& b) {
  InputState& in = b.in;
  if (in.inChat) return;
  printLine(b, " ");
  b.out.chatRequested = false;
  in.fileMenuMode = false;
  updateElapsed(b);
  b.time.haltStart = b.time.elapsedSeconds;
  in.inChat = true;
  printLine(b, lineEnd + std::string(sysopName) + " OnLine: " + lineEnd);
  in.capsLock = false;
  in.chatDone = false;
  // A chat is both sides typing, also when the sysop opens it from the sysop menu after F3.
  const bool localKeysOnly = std::exchange(in.localKeysOnly, false);
  while (!in.chatDone) inputLine(b);
  in.localKeysOnly = localKeysOnly;
  in.chatDone = false;
}

}  // namespace orva
