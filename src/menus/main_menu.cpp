#include "menus/main_menu.h"

#include <optional>

#include "board/board.h"
#include "board/board_exits.h"
#include "menus/doors.h"
#include "menus/information.h"
#include "menus/main_menu_commands.h"
#include "messaging/read_mailbox.h"
#include "messaging/send_letter.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "users/logoff.h"
#include "users/menu_prompt.h"
#include "users/statistics.h"

namespace orva {
namespace {

struct MenuCommand {
  char key;
  std::optional<Privilege> needs;
  void (*run)(Board&);   // none: the key leads to another menu
  NextMenu leadsTo = NextMenu::main;
  bool refusedAloud = true;   // false: without the privilege the key does nothing at all
};

void showMenu(Board& b) { showTextFile(b, "MM" + b.out.ansiSuffix); }
void showBulletin(Board& b) { showTextFile(b, "OB"); }
void mailToUser(Board& b) { sendLetter(b, ""); }
void logOff(Board& b) { logoffCommand(b, sendFeedback); }

// The sysop's own session has record number 0, whose mailbox is the feedback; here the sysop reads
// record 1's, and goes on as record 1 for the rest of the session.
void readMail(Board& b) {
  if (b.user.currentRecordNumber == 0) b.user.currentRecordNumber = 1;
  readMailbox(b);
}

// Keys whose commands are not built yet are not listed: they answer as unknown keys.
constexpr MenuCommand commands[] = {
    {'?', {}, showMenu},
    {'\0', {}, showMenu},
    {'A', Privilege::messageBases, nullptr, NextMenu::message},
    {'B', {}, showBulletin},
    {'C', {}, showCallerLog},
    {'D', Privilege::doors, doorMenu},
    {'E', {}, mailToUser},
    {'F', {}, sendFeedback},
    {'G', {}, logOff},
    {'K', {}, toggleColour},
    {'M', {}, readMail},
    {'P', {}, changePassword},
    {'S', {}, showStatistics},
    {'T', Privilege::textMenu, textMenu},
    {'U', {}, userSearch},
    {'V', {}, showInformation},
    {'X', Privilege::fileTransfer, nullptr, NextMenu::transfer},
    {'Y', {}, showYesterday},
    {'!', {}, pageSysop},
    {'*', {}, toggleAutoPause},
    {'^', Privilege::sysop, nullptr, NextMenu::sysop, false},
};

// The menu to go to; main to stay.
NextMenu dispatch(Board& b, char key) {
  for (const MenuCommand& c : commands) {
    if (c.key != key) continue;
    if (c.needs && !b.user.hasPrivilege(*c.needs)) {
      if (c.refusedAloud) accessDenied(b);
    } else if (c.run) {
      c.run(b);
    } else {
      return c.leadsTo;
    }
    return NextMenu::main;
  }
  invalidCommand(b);
  return NextMenu::main;
}

NextMenu menuCycle(Board& b) {
  menuPrompt(b, "MAIN MENU: ");
  const std::optional<char> key = menuKey(b);
  return key ? dispatch(b, *key) : NextMenu::main;
}

}  // namespace

NextMenu mainMenu(Board& b) {
  for (;;) {
    const NextMenu next = menuCycle(b);
    if (next != NextMenu::main) return next;
  }
}

}  // namespace orva
