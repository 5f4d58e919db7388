/*
 * Asks the sysop for a target base, confirms it and moves the message last shown. A key that names
 * no existing base leads back to the question; an empty key or a refused confirmation ends the
 * dialogue with nothing moved.
 */
#include "messaging/move_dialogue.h"

#include <string>

#include "board/board.h"
#include "messaging/message_bases.h"
#include "messaging/message_store.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

void moveDialogue(Board& b) {
  for (;;) {
    printText(b, std::string(lineEnd) + colour(b, Colour::brightWhite) + "Move to which base: ");
    const std::string key = inputKey(b);
    if (key.empty()) return;
    const int target = baseOfLetter(key);
    // Every base that exists is a target, whatever the sysop's own access.
    if (target == 0) {
      listBases(b, baseExists);
      continue;
    }
    if (!baseExists(b, target)) {
      printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Invalid message base.");
      continue;
    }
    printText(b, colour(b, Colour::brightYellow) + "Move this message to the " + b.config.messageBaseName(target) +
                     " message base" + b.out.yesDefaultTail);
    if (askYesNo(b, Answer::yes) != Answer::yes) return;
    // The path is the one showMessage left in b.read, so a message must have been shown first. An
    // empty result means no number was recorded for the move.
    if (!moveMessage(b, b.read.path, target)) return;
    updateDateTime(b);
    printText(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Message move complete.");
    return;
  }
}

}  // namespace orva
