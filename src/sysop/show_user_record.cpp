/*
 * Puts the selected account on the screen and leaves it in the editor, where onFile and shown tell
 * the other commands what they may work on.
 */
#include <string>

#include "board/board.h"
#include "sysop/record_editor.h"
#include "sysop/user_editor.h"
#include "terminal/output.h"
#include "users/user_file.h"

namespace orva {

void showUserRecord(Board& b, UserEditor& editor) {
  // The number after the last record, less one, is the last: a next number of 8 wraps within 1..7.
  editor.selected = wrappedRecordNumber(editor.selected, nextUserRecordNumber(b) - 1);
  printLine(b, "Userfile #" + numberText(editor.selected) + lineEnd);
  std::optional<UserRecord> record = readUserRecord(b, editor.selected);
  editor.onFile = record.has_value();
  if (!record) {
    printLine(b, colour(b, Colour::brightRed) + "Non existant userfile.");
    // Only the name is emptied; the other fields of the earlier record stay, so an empty
    // shownName() marks them as stale.
    editor.shown.fields[userField::userName].clear();
    return;
  }
  editor.shown = *record;
  for (int i = 1; i <= userTextLines; ++i) {
    const FieldDef& def = b.config.userFieldDefs[static_cast<std::size_t>(i)];
    // Line 8 holds a hash, whose length says nothing of the password's: a mask of the field's
    // length stands for it.
    const std::string value = i == userField::password ? std::string(static_cast<std::size_t>(def.maxLength), '_')
                                                       : record->fields[static_cast<std::size_t>(i)];
    printLine(b, colour(b, Colour::brightYellow) + def.label + colour(b, Colour::brightCyan) + value);
  }
}

}  // namespace orva
