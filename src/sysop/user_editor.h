#pragma once
#include "records/user_record.h"

namespace orva {
struct Board;

// What the user file editor works on while it runs: the selected record number (0 for none) and the
// record last shown, added, edited or deleted.
struct UserEditor {
  int selected = 0;
  UserRecord shown;
  bool onFile = false;   // the shown record was read from the file (it may be a deleted one)

  const std::string& shownName() const { return shown.fields[userField::userName]; }
};

// The selected number wrapped into 1..last, then the record's lines; "Non existant userfile." beyond
// the end of the file.
void showUserRecord(Board& b, UserEditor& editor);
void findUserRecord(Board& b, UserEditor& editor);
void addUserRecord(Board& b, UserEditor& editor);
void editUserRecord(Board& b, UserEditor& editor);
void deleteUserRecord(Board& b, UserEditor& editor);

}  // namespace orva
