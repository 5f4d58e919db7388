#include "menus/main_menu.h"

#include "board/board.h"
#include "board/board_exits.h"
#include "menus/doors.h"
#include "menus/information.h"
#include "menus/main_menu_commands.h"
#include "menus/menu_prompt.h"
#include "messaging/read_mailbox.h"
#include "messaging/send_letter.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "users/logoff.h"
#include "users/statistics.h"

namespace orva {
namespace {

struct MenuCommand {
  char key;
  char needs;   // privilege digit, or 0
  void (*run)(Board&);
};

void showMenu(Board& b) { showTextFile(b, "MM" + b.out.ansiSuffix); }
void showBulletin(Board& b) { showTextFile(b, "OB"); }
void mailToUser(Board& b) { sendLetter(b, "", false, ""); }
void logOff(Board& b) { logoffCommand(b, sendFeedback); }

// The sysop's own session has record number 0, whose mailbox is the feedback; here the sysop reads
// record 1's, and goes on as record 1 for the rest of the session.
void readMail(Board& b) {
  if (b.user.currentRecordNumber == 0) b.user.currentRecordNumber = 1;
  readMailbox(b);
}

// Keys whose commands are not built yet are not listed: they answer as unknown keys.
constexpr MenuCommand commands[] = {
    {'?', 0, showMenu},      {'\0', 0, showMenu},          {'B', 0, showBulletin},
    {'C', 0, showCallerLog}, {'D', '4', doorMenu},         {'E', 0, mailToUser},
    {'F', 0, sendFeedback},  {'G', 0, logOff},             {'K', 0, toggleColour},
    {'M', 0, readMail},      {'P', 0, changePassword},     {'S', 0, showStatistics},
    {'T', '3', textMenu},    {'U', 0, userSearch},         {'V', 0, showInformation},
    {'Y', 0, showYesterday}, {'!', 0, pageSysop},          {'*', 0, toggleAutoPause},
};

void dispatch(Board& b, char key) {
  for (const MenuCommand& c : commands) {
    if (c.key != key) continue;
    if (c.needs && b.user.effectiveMessageAccess.find(c.needs) == std::string::npos) {
      accessDenied(b);
    } else {
      c.run(b);
    }
    return;
  }
  invalidCommand(b);
}

void menuCycle(Board& b) {
  menuPrompt(b, "MAIN MENU: ");
  const std::string key = inputKey(b);
  if (b.in.chatPending) {
    b.in.chatPending = false;
    chat(b);
    return;
  }
  dispatch(b, key.empty() ? '\0' : key[0]);
}

}  // namespace

void mainMenu(Board& b) {
  MainMenuScope recoveryPoint(b);
  for (;;) {
    try {
      menuCycle(b);
    } catch (const MainMenuRecovery&) {
      // The error trap has said what went wrong; the caller gets the menu again.
    }
  }
}

}  // namespace orva
