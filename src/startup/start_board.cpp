#include "startup/start_board.h"

#include "board/board.h"
#include "board/board_exits.h"
#include "menus/main_menu.h"
#include "messaging/message_menu.h"
#include "messaging/read_mailbox.h"
#include "platform/dos_error.h"
#include "records/letter_case.h"
#include "startup/config_file.h"
#include "startup/modem.h"
#include "sysop/sysop_menu.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/pass_exits.h"
#include "terminal/status_log.h"
#include "transfer/transfer_menu.h"
#include "users/hang_up.h"
#include "users/logoff.h"
#include "users/logon.h"
#include "users/user_index.h"

namespace orva {

namespace {

// The menus of a call from the first: each returns the one the caller goes to next. An error the trap
// sends back to the main menu (a bad file name or number) lands here from whichever menu was running.
[[noreturn]] void runMenus(Board& b, NextMenu first) {
  MainMenuScope recoveryPoint(b);
  NextMenu next = first;
  for (;;) {
    try {
      switch (next) {
        case NextMenu::main:
          next = mainMenu(b);
          break;
        case NextMenu::message:
          next = messageMenu(b);
          break;
        case NextMenu::transfer:
          next = transferMenu(b);
          break;
        case NextMenu::sysop:
          next = sysopMenu(b);
          break;
      }
    } catch (const MainMenuRecovery&) {
      next = NextMenu::main;
    }
  }
}

void resetConsole(Board& b) { printLocal(b, std::string(csi) + "0;1;37;40m" + csi + "2J"); }

// A user name added or changed during the last call is found by name only once the index is rebuilt;
// so is every name once the index is damaged. The rebuild runs in-process, so the board simply goes
// on (in local mode when the command line says so). On a full disk the old index and the request
// stay, and the board still answers rather than restart on the error over and over: it tries again
// when a caller comes, and a caller it cannot record tells the sysop of the full disk.
void sortHandOver(Board& b) {
  b.lastError = 0;
  guarded(b, [&] {
    try {
      sortUserFileAtStart(b);
    } catch (const DosError& e) {
      if (e.number != dosErrors::diskFull) throw;
    }
  });
}

// What every pass starts from before the configuration is read.
void setStartValues(Board& b) {
  b.time.callStart = b.clock().secondsSinceMidnight();
  b.user.currentRecord[userField::phoneNumber] = "Keyboard";
  b.out.ansiOn = false;
  buildColours(b);
}

void applyCommandLine(Board& b) {
  b.config.comPort = commandLineComPort(b.commandLine, b.config.comPort);
  b.out.localOnly = b.config.comPort == 0;
}

void runStartupCommand(Board& b) {
  const std::string& command = b.config.startupCommand();
  if (command == "NONE") return;
  guarded(b, [&] { b.os.shell().run(command, b.files().currentDirectory()); });
}

void drawBanner(Board& b) {
  printLocal(b, std::string(csi) + "H" + csi + "0;1;7;37;40m" + std::string(80, ' ') + csi + "1;7H ORVANET " +
                    versionText + ", Update: " + updateDateText + ". ORVANET written by " + authorCredit + "." +
                    csi + "0;1;36;40m" + lineEnd);
}

// Start-up: everything a pass does before it waits for a call.
void startBoard(Board& b) {
  resetConsole(b);
  sortHandOver(b);
  setStartValues(b);
  loadConfiguration(b);
  applyCommandLine(b);
  runStartupCommand(b);
  drawBanner(b);
  b.clock().sleep(1);
  openLineAtStart(b);
  resetAndInitModem(b);
}

// F3 abandons whatever runs and brings up the sysop menu. During a call it is the local keyboard's
// alone: the caller, who may not even have logged on, never types into the sysop's tools and shell.
[[noreturn]] void runSession(Board& b) {
  try {
    startBoard(b);
    serveCall(b);
  } catch (const SysopMenuJump&) {
  }
  for (;;) {
    try {
      b.in.localKeysOnly = !b.out.localOnly;
      runMenus(b, NextMenu::sysop);
    } catch (const SysopMenuJump&) {
      // The prompt it abandoned took its options with it: the menu starts clean.
    }
  }
}

// A goodbye-after-transfer time-out goes on with the logoff after its comment question.
void runCall(Board& b) {
  try {
    runSession(b);
  } catch (const LogoffAfterTransfer&) {
    finishLogoff(b);
  }
}

// The end-of-call exit is caught around the whole pass, the hang-up it leads to may itself end in
// the daily event, and a file or device failure nobody trapped is the error trap's.
void runPass(Board& b) {
  try {
    try {
      try {
        runCall(b);
      } catch (const HangUp&) {
        hangUp(b);
      }
    } catch (const DosError& e) {
      errorTrap(b, e.number, e.what());
      restartBoard(b);
    }
  } catch (const RunDailyEvent&) {
    runDailyEvent(b);
    restartBoard(b);
  }
}

}  // namespace

void serveCall(Board& b) {
  const CallKind kind = waitForCall(b);
  answerCall(b, kind);
  // An index the start had no room to rebuild, and room since.
  if (b.files().exists(sortRequestFlag)) sortHandOver(b);
  // The sysop's own session goes straight to the sysop menu.
  if (kind == CallKind::SysopSession) runMenus(b, NextMenu::sysop);
  logon(b, readMailbox);
  runMenus(b, NextMenu::main);
}

int runBoard(Platform& platform, const std::string& commandLine) {
  return runBoardWatched(platform, commandLine, {});
}

int runBoardWatched(Platform& platform, const std::string& commandLine,
                    const std::function<void(Board&)>& passStarted) {
  for (bool first = true;; first = false) {
    // A stop asked for during a call ends the board here, once the hang-up has recorded the call.
    if (platform.stopRequested()) return 0;
    platform.passStarting();
    Board b(platform, upperCased(commandLine));
    b.firstPass = first;
    if (passStarted) passStarted(b);
    try {
      runPass(b);
    } catch (const RestartBoard&) {
    } catch (const ExitBoard& exit) {
      return exit.status;
    }
  }
}

}  // namespace orva
