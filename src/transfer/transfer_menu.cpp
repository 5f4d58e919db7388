#include "transfer/transfer_menu.h"

#include <optional>
#include <string>

#include "board/board.h"
#include "messaging/send_letter.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "transfer/download.h"
#include "transfer/list_files.h"
#include "transfer/sections.h"
#include "transfer/transfer_commands.h"
#include "transfer/upload.h"
#include "users/logoff.h"
#include "users/menu_prompt.h"

namespace orva {
namespace {

// What the menu does after a key: start the cycle again, only prompt again, or leave for a menu.
struct After {
  enum { cycle, prompt, leave } what = cycle;
  NextMenu menu = NextMenu::main;
};
constexpr After promptAgain{After::prompt};
constexpr After leaveFor(NextMenu menu) { return {After::leave, menu}; }

// The start of a cycle, before its first prompt: the closed file area said, and the listing values set
// anew. False when the file area is closed to a caller, who goes back to the main menu.
bool startCycle(Board& b) {
  if (!b.config.transferOpen) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) +
                     "Sorry, the file transfer section is presently closed.");
    // The sysop at the keyboard may still look after the files.
    if (!b.out.localOnly) return false;
  }
  TransferState& t = b.transfer;
  resetListingValues(t);
  t.allSectionsMode = t.currentSection == 0;
  b.display.pageLineCount = 1;
  t.allChoiceOffered = true;
  return true;
}

After dispatch(Board& b, char key) {
  switch (key) {
    case '?':
    case '\0':
      showTextFile(b, "XFM" + b.out.ansiSuffix);
      return promptAgain;
    case '+':
      nextSection(b);
      break;
    case '-':
      previousSection(b);
      break;
    case 'A':
      if (b.user.hasPrivilege(Privilege::messageBases)) return leaveFor(NextMenu::message);
      accessDenied(b);
      break;
    case 'B':
      batchDownload(b);
      break;
    case 'D':
      downloadFile(b);
      break;
    case 'F':
      searchFilesCommand(b);
      break;
    case 'G':
      logoffCommand(b, sendFeedback);
      break;
    case 'H':
      showTextFile(b, "XFER.HLP");
      break;
    case 'L':
      listFilesCommand(b);
      break;
    case 'M':
    case 'Q':
      return leaveFor(NextMenu::main);
    case 'P':
      chooseProtocol(b);
      break;
    case 'N':
      newFilesCommand(b);
      break;
    case 'S':
      selectSection(b);
      break;
    case 'T':
      if (b.user.hasPrivilege(Privilege::sysop)) showTransferLog(b);
      else accessDenied(b);
      break;
    case 'U':
      uploadFile(b);
      break;
    case 'X':
      showNewUploads(b);
      break;
    case '^':
      // Without the sysop's privilege the key does nothing at all.
      if (b.user.hasPrivilege(Privilege::sysop)) return leaveFor(NextMenu::sysop);
      return promptAgain;
    default:
      invalidCommand(b);
      return promptAgain;
  }
  return {};
}

}  // namespace

NextMenu transferMenu(Board& b) {
  for (;;) {
    if (!startCycle(b)) return NextMenu::main;
    for (;;) {
      flushInput(b);
      menuPrompt(b, "UL/DL [" + sectionName(b, b.transfer.currentSection) + "]: ");
      const std::optional<char> key = menuKey(b);
      if (!key) break;
      const After after = dispatch(b, *key);
      if (after.what == After::leave) return after.menu;
      if (after.what == After::cycle) break;
    }
  }
}

}  // namespace orva
