#include <string>

#include "board/board.h"
#include "records/numeric_value.h"
#include "sysop/record_editor.h"
#include "sysop/user_editor.h"
#include "sysop/user_field_input.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "users/user_file.h"

namespace orva {
namespace {

enum class Questions { done, cancelled };

// Asks lines 1 to 17 over the record; Ctrl-C leaves the rest as they are.
Questions askEditedFields(Board& b, UserRecord& edited) {
  for (int i = 1; i <= userTextLines; ++i) {
    std::string& line = edited.fields[static_cast<std::size_t>(i)];
    const bool password = i == userField::password;
    FieldReply reply = askUserField(b, i, password ? std::string() : line, FieldMode::editing);
    if (reply.kind == FieldReply::Kind::stopped) return Questions::done;
    if (reply.kind == FieldReply::Kind::erased) {
      // No new password: the stored one stays.
      if (password) continue;
      return Questions::cancelled;
    }
    line = std::move(reply.text);
  }
  return Questions::done;
}

// The logged-on caller's own account takes effect at once, as a logon with the record would set it.
void takeIntoCurrentUser(Board& b, const UserRecord& record) {
  CurrentUser& u = b.user;
  for (int i = 1; i <= userTextLines; ++i) u.currentRecord[i] = record.fields[static_cast<std::size_t>(i)];
  u.currentUserName = u.currentRecord[userField::userName];
  u.effectiveMessageAccess = u.currentRecord[userField::messageAccess] + b.config.defaultMessageAccess;
  u.effectiveTransferAccess = u.currentRecord[userField::transferAccess] + b.config.defaultTransferAccess;
  b.time.minutesUsedToday = wholeValue(u.currentRecord[userField::minutesToday]);
  applyLongCallLimit(b);
}

}  // namespace

void editUserRecord(Board& b, UserEditor& editor) {
  if (editor.shownName().size() < 5) {
    findUserRecord(b, editor);
    return;
  }
  UserRecord edited = editor.shown;
  const bool confirmed = confirmedAnswers(b, [&] {
    printLine(b, std::string(lineEnd) + "Edit Userfile #" + numberText(editor.selected) +
                     " - ENTER leaves the field unchanged. Ctrl-C will exit." + lineEnd);
    const Questions questions = askEditedFields(b, edited);
    // Nothing is written, but the answers given stay in the shown record.
    editor.shown = edited;
    return questions == Questions::done;
  });
  if (!confirmed) return;
  printText(b, std::string(lineEnd) + "Resaving " + edited.fields[userField::userName] + "'s edited userfile... ");
  requestUserFileSort(b);   // before the write, so a board stopped after it still indexes the new name
  if (!writeUserRecord(b, editor.selected, edited)) return;
  printLine(b, "");
  if (b.user.currentRecordNumber != 0 && editor.selected == b.user.currentRecordNumber)
    takeIntoCurrentUser(b, edited);
}

}  // namespace orva
