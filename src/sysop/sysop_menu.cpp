#include "sysop/sysop_menu.h"

#include <string>

#include "board/board.h"
#include "messaging/read_mailbox.h"
#include "messaging/send_letter.h"
#include "sysop/directory_listing.h"
#include "sysop/file_commands.h"
#include "sysop/pseudo_shell.h"
#include "sysop/sysop_commands.h"
#include "sysop/transfer_file_editor.h"
#include "sysop/user_file_editor.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "users/logoff.h"

namespace orva {
namespace {

struct SysopCommand {
  char key;
  void (*run)(Board&);   // none: the key leads to another menu
  NextMenu leadsTo = NextMenu::sysop;
};

void showMenu(Board& b) { showTextFile(b, "SM" + b.out.ansiSuffix); }
void showBulletin(Board& b) { showTextFile(b, "SYSOP.BUL"); }
void showErrorLog(Board& b) { showTextFile(b, "ERROR.LOG"); }
void logOff(Board& b) { logoffCommand(b, sendFeedback); }

// The sysop's own session and the account in record 1; for anyone else the key does nothing.
bool sysopAccount(const Board& b) { return b.user.currentRecordNumber <= 1; }

// The feedback is record 0's mailbox. The record number comes back however the reading ends, so that
// a hang-up in the middle still accounts the call to the record that made it.
void readFeedback(Board& b) {
  if (!sysopAccount(b)) return;
  struct Restore {
    CurrentUser& user;
    int number;
    ~Restore() { user.currentRecordNumber = number; }
  } restore{b.user, b.user.currentRecordNumber};
  b.user.currentRecordNumber = 0;
  readMailbox(b);
}

void shell(Board& b) {
  if (sysopAccount(b)) pseudoShell(b);
}

// "X" takes no privilege here.
constexpr SysopCommand commands[] = {
    {'?', showMenu},           {'\0', showMenu},
    {'A', nullptr, NextMenu::message},
    {'B', showBulletin},       {'D', directoryListing},
    {'E', showErrorLog},       {'F', showFreeMemoryAndSpace},
    {'G', logOff},             {'L', loadFileIntoEditor},
    {'M', readFeedback},       {'N', showNewUserLog},
    {'R', readFileCommand},    {'S', shell},
    {'U', userFileEditor},     {'W', writeFileCommand},
    {'X', nullptr, NextMenu::transfer},
    {'Z', transferFileEditor},
    {'^', nullptr, NextMenu::main},
    {'Q', nullptr, NextMenu::main},
    {'/', scanKeyCodes},
};

NextMenu dispatch(Board& b, char key) {
  for (const SysopCommand& c : commands) {
    if (c.key != key) continue;
    if (!c.run) return c.leadsTo;
    c.run(b);
    return NextMenu::sysop;
  }
  invalidCommand(b);
  return NextMenu::sysop;
}

// The sysop's own tools run without the day's time check.
NextMenu menuCycle(Board& b) {
  buildTimeLeftTag(b);
  printText(b, std::string(lineEnd) + b.time.timeLeftTag + "SYSOP MENU: ");
  const std::optional<char> key = menuKey(b);
  return key ? dispatch(b, *key) : NextMenu::sysop;
}

}  // namespace

NextMenu sysopMenu(Board& b) {
  // However the menu is left, the caller's keys count again (F3 had kept them out).
  struct CallerKeysBack {
    InputState& in;
    ~CallerKeysBack() { in.localKeysOnly = false; }
  } keysBack{b.in};
  for (;;) {
    const NextMenu next = menuCycle(b);
    if (next != NextMenu::sysop) return next;
  }
}

}  // namespace orva
