#include <string>

#include "board/board.h"
#include "sysop/record_editor.h"
#include "sysop/user_editor.h"
#include "sysop/user_field_input.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "users/user_file.h"

namespace orva {
namespace {

std::string addDefault(Board& b, int field) {
  switch (field) {
    case userField::messageAccess: return b.config.defaultMessageAccess;
    case userField::transferAccess: return b.config.defaultTransferAccess;
    case userField::lastCallDate:
      updateDateTime(b);
      return b.time.todayText;
    default: return field >= userField::callCount ? "0" : "";
  }
}

}  // namespace

void addUserRecord(Board& b, UserEditor& editor) {
  UserRecord record;
  const bool confirmed = confirmedAnswers(b, [&] {
    editor.selected = nextUserRecordNumber(b);
    editor.shown = {};
    editor.onFile = false;
    printLine(b, std::string(lineEnd) + "Adding user to system userfile #" + numberText(editor.selected) + lineEnd);
    record = {};
    for (int i = 1; i <= userTextLines; ++i) {
      FieldReply reply = askUserField(b, i, addDefault(b, i), FieldMode::adding);
      // An empty answer cancels the addition; so does Ctrl-C, which has no early end here.
      if (reply.kind != FieldReply::Kind::answered) return false;
      record.fields[static_cast<std::size_t>(i)] = std::move(reply.text);
    }
    return true;
  });
  if (!confirmed) return;
  printText(b, std::string(lineEnd) + "Adding " + record.fields[userField::userName] + " to userfiles... ");
  requestUserFileSort(b);   // before the write, so a board stopped after it still indexes the name
  if (!writeUserRecord(b, editor.selected, record)) return;
  printLine(b, "");
  // The account just added is the one edited or deleted next.
  editor.shown = std::move(record);
  editor.onFile = true;
}

}  // namespace orva
