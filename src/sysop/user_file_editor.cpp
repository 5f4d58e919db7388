/*
 * Describes the account editor to runRecordEditor: prompt, help file, keys and how a record is
 * shown. The commands share one UserEditor by reference, so the record found or shown by one is
 * what the next works on.
 */
#include "sysop/user_file_editor.h"

#include "board/board.h"
#include "sysop/record_editor.h"
#include "sysop/user_editor.h"

namespace orva {

void userFileEditor(Board& b) {
  UserEditor editor;
  runRecordEditor(b, {.promptName = [] { return std::string("UFILE EDITOR: "); },
                      .helpFile = "UEM",
                      .showAgainKey = 'V',
                      .showRecord =
                          [&](int step) {
                            // No range check is needed here: showUserRecord wraps the sum and
                            // stores it back.
                            editor.selected += step;
                            showUserRecord(b, editor);
                          },
                      .commands = {{'A', [&] { addUserRecord(b, editor); }},
                                   {'D', [&] { deleteUserRecord(b, editor); }},
                                   {'E', [&] { editUserRecord(b, editor); }},
                                   {'F', [&] { findUserRecord(b, editor); }}}});
}

}  // namespace orva
