#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "records/user_index.h"
#include "records/user_record.h"
#include "sysop/editor_session.h"
#include "sysop/user_file_editor.h"
#include "users/user_calls.h"

namespace orva {

// The user file editor run by a caller of the starter board until "Q" leaves it.
struct UserEditorSession : EditorSession {
  UserEditorSession() : EditorSession("UFILE EDITOR: ", &Config::userFieldDefs) {}

  void edit() { run(userFileEditor); }

  // The records as USERFILE.DAT with its index, as the sort step leaves them.
  void accounts(std::initializer_list<UserRecord> records) {
    std::string bytes;
    for (const UserRecord& r : records) bytes += testing::recordBytes(r);
    b.files().writeAll("USERFILE.DAT", bytes);
    b.files().writeAll("USERFILE.KEY", buildUserIndex(bytes));
  }
  std::string userFileBytes() const { return file("USERFILE.DAT").bytes(); }
  UserRecord stored(int n) const { return parseUserRecord(userFileBytes().substr((n - 1) * userRecordLength)); }

  // The record numbers the editor showed, in order.
  std::vector<int> shownNumbers() { return numbersAfter("\nUserfile # "); }
};

}  // namespace orva
