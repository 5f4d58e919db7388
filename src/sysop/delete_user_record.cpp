#include <string>

#include "board/board.h"
#include "messaging/mailbox.h"
#include "sysop/user_editor.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "users/user_file.h"

namespace orva {

void deleteUserRecord(Board& b, UserEditor& editor) {
  // Only a record read from the file: blanking a number beyond its end would make records of the gap.
  if (!editor.onFile) {
    printLine(b, std::string(lineEnd) + "You must find & display a userfile first.");
    return;
  }
  printText(b, std::string(lineEnd) + "Delete " + editor.shownName() + "'s Userfile" + colour(b, Colour::brightGreen) +
                   " (Y/n)? " + colour(b, Colour::brightWhite));
  if (askYesNo(b, Answer::yes) != Answer::yes) return;
  printText(b, std::string(lineEnd) + "Deleting Userfile #" + numberText(editor.selected));
  requestUserFileSort(b);   // before the blanking, so a board stopped after it still drops the name
  blankUserRecord(b, editor.selected);
  clearMailbox(b, editor.selected);
  printLine(b, "");
  if (std::optional<UserRecord> blanked = readUserRecord(b, editor.selected)) editor.shown = *blanked;
}

}  // namespace orva
