/*
 * Runs a command through the shell into a scratch file, then shows and removes that file, with the
 * run and the removal under separate traps.
 */
#include "sysop/command_output.h"

#include "board/board.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

void showCommandOutput(Board& b, const std::string& command) {
  printLocal(b, std::string(csi) + "1A" + csi + "s");
  guarded(b, [&] { b.os.shell().run(command + " > " + commandOutputFile, b.files().currentDirectory()); });
  printLocal(b, std::string(csi) + "u");
  showTextFile(b, commandOutputFile);
  guarded(b, [&] {
    // Checked first because a failed command may leave no file.
    if (b.files().exists(commandOutputFile)) b.files().remove(commandOutputFile);
  });
}

}  // namespace orva
