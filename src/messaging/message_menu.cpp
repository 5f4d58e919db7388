/*
 * Runs the menu of the current message base as a loop that prompts, takes a key and acts on it.
 * The key handler returns the menu to go to, and NextMenu::message keeps the loop running. The
 * chosen base stays in b.read between passes, while the reading modes there are set by a key just
 * before reading starts and last for that reading only.
 */
#include "messaging/message_menu.h"

#include <string>

#include "board/board.h"
#include "messaging/message_bases.h"
#include "messaging/post_message.h"
#include "messaging/read_messages.h"
#include "messaging/send_letter.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "users/logoff.h"
#include "users/menu_prompt.h"

namespace orva {
namespace {

// After a key: NextMenu::message stays in this menu.
NextMenu read(Board& b) { return readMessages(b) ? NextMenu::message : NextMenu::main; }

void post(Board& b) {
  if (b.postsLeft < 1) {
    printText(b, std::string(lineEnd) + "Post Limit Exceeded for this call.");
    return;
  }
  // The limit is counted down in countSavedPost once a message is stored, so an abandoned one
  // costs the caller nothing.
  postMessage(b);
}

// Only a base the caller may use is taken; anything else asks again.
void selectMessageBase(Board& b) {
  for (;;) {
    printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Select Message Section: ");
    const std::string key = inputKey(b);
    if (key.empty() || key == "?") {
      listBases(b, mayUseBase);
      continue;
    }
    // A key that is no base letter gives 0, which mayUseBase must refuse for the key to count as
    // invalid.
    const int base = baseOfLetter(key);
    if (mayUseBase(b, base)) {
      b.read.currentBase = base;
      return;
    }
    invalidCommand(b);
  }
}

NextMenu dispatch(Board& b, char key) {
  ReadState& r = b.read;
  switch (key) {
    case '?':
    case '\0':
      flushInput(b);
      showTextFile(b, "MBM" + b.out.ansiSuffix);
      break;
    case '+':
    case '-':
      // There is no wrapping round: past the last usable base the result is 0 and the current base
      // stays.
      if (const int base = nextUsableBase(b, r.currentBase, key == '+' ? 1 : -1)) r.currentBase = base;
      break;
    case 'A':
      r.newOnly = r.allBases = true;
      return read(b);
    case 'C':
      r.newOnly = r.continuous = true;
      b.display.autoPause = 0;
      return read(b);
    case 'F':
    case 'R':
      return read(b);
    case 'G':
      // If the call goes on after this, the caller is back in this menu.
      logoffCommand(b, sendFeedback);
      break;
    case 'H':
      showTextFile(b, "MBH");
      break;
    case 'M':
    case 'Q':
      return NextMenu::main;
    case 'N':
      r.newOnly = true;
      return read(b);
    case 'P':
      post(b);
      break;
    case 'S':
      selectMessageBase(b);
      break;
    case 'X':
      // Without the file transfer privilege the key does nothing.
      if (b.user.hasPrivilege(Privilege::fileTransfer)) return NextMenu::transfer;
      break;
    case '^':
      // Without the sysop's privilege the key does nothing at all.
      if (b.user.hasPrivilege(Privilege::sysop)) return NextMenu::sysop;
      break;
    default:
      invalidCommand(b);
      break;
  }
  return NextMenu::message;
}

}  // namespace

NextMenu messageMenu(Board& b) {
  ReadState& r = b.read;
  for (;;) {
    // Cleared on every pass, so that F or R after an A, C or N does not inherit its modes.
    r.newOnly = r.allBases = r.continuous = false;
    // Base 0 means none is chosen yet; the search upwards from 0 takes the first base the caller
    // may use.
    if (r.currentBase == 0) r.currentBase = nextUsableBase(b, 0, 1);
    if (r.currentBase == 0) {
      accessDenied(b);
      return NextMenu::main;
    }
    menuPrompt(b, b.config.messageBaseName(r.currentBase) + " [" + baseLetter(r.currentBase) + "]: ");
    const std::optional<char> key = menuKey(b);
    if (!key) continue;
    const NextMenu next = dispatch(b, *key);
    if (next != NextMenu::message) return next;
  }
}

}  // namespace orva
