#include "menus/doors.h"

#include <string>

#include "board/board.h"
#include "menus/drop_file.h"
#include "menus/menu_name.h"
#include "users/menu_prompt.h"
#include "platform/dos_error.h"
#include "terminal/call_clock.h"
#include "terminal/callers_program.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {
namespace {

// The name holds letters, digits and the few characters the menu lets through, none of them a path,
// drive or extension character, so the batch file is always one in DOORS.
std::string doorBatchFile(const std::string& name) { return "DOORS\\" + name + ".BAT"; }

bool doorAvailable(Board& b, const std::string& batchFile) {
  try {
    b.files().readAt(batchFile, 0, 1);
    return true;
  } catch (const DosError&) {
    return false;
  }
}

void sayDoorUnavailable(Board& b) {
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Sorry, that door is not currently available.");
}

// The batch file talks to the caller itself; the board says nothing on the line until it ends. In a
// local session (DOOR.SYS says port 0) the door has the local console, even with a COM port set up.
// A door the machine could not start drew nothing to clear away.
void runDoor(Board& b, const std::string& batchFile) {
  updateElapsed(b);
  b.in.lastKeySeconds = b.time.elapsedSeconds;
  writeDropFile(b);
  if (runCallersProgram(b, "sh " + Shell::quoted(b.files().hostPath(batchFile))))
    clearScreen(b);
  else
    sayDoorUnavailable(b);
  guarded(b, [&] { b.files().changeDirectory(b.config.homeDir()); });
}

}  // namespace

void writeDropFile(Board& b) {
  DropFile drop;
  drop.userName = b.user.currentUserName;
  drop.comPort = b.out.localOnly ? 0 : b.config.comPort;
  drop.speed = b.config.portSpeed();
  drop.minutesLeft = minutesLeft(b);
  drop.colour = b.out.ansiOn;
  drop.recordNumber = b.user.currentRecordNumber;
  guarded(b, [&] { b.files().writeAll("DOOR.SYS", formatDropFile(drop)); });
}

void doorMenu(Board& b) {
  FileMenuScope fileMenu(b);
  for (;;) {
    menuPrompt(b, "DOOR MENU: ");
    const TypedLine line = inputMenuName(b);
    b.in.fileMenuMode = false;
    if (!line.finished) continue;
    const std::string& name = line.text;
    if (name == "?" || name.empty()) {
      showTextFile(b, "DM");
    } else if (name == "M" || name == "Q") {
      return;
    } else if (const std::string batchFile = doorBatchFile(name); !doorAvailable(b, batchFile)) {
      sayDoorUnavailable(b);
    } else {
      runDoor(b, batchFile);
    }
  }
}

}  // namespace orva
