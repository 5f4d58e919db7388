#include <string>

#include "board/board.h"
#include "sysop/record_editor.h"
#include "sysop/transfer_editor.h"
#include "sysop/transfer_field_input.h"
#include "terminal/output.h"
#include "transfer/transfer_file.h"

namespace orva {
namespace {

// Asks the six fields over the record; false when one was erased. Ctrl-C leaves the rest as they are.
bool askEditedFields(Board& b, TransferRecord& edited) {
  int field = 1;
  for (std::string* value : transferFields(edited)) {
    FieldReply reply = askTransferField(b, field++, *value, FieldMode::editing);
    if (reply.kind == FieldReply::Kind::stopped) return true;
    if (reply.kind == FieldReply::Kind::erased) return false;
    *value = std::move(reply.text);
  }
  return true;
}

}  // namespace

void editTransferRecord(Board& b, TransferEditor& editor) {
  if (!editor.onFile) {
    findTransferRecord(b, editor);
    return;
  }
  TransferRecord edited = editor.fields;
  const bool confirmed = confirmedAnswers(b, [&] {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + "Edit Xferfile #" + numberText(editor.number) +
                     " - ENTER leaves the field unchanged. Ctrl-C will EXIT." + lineEnd);
    const bool answered = askEditedFields(b, edited);
    // Nothing is written, but the answers given stay in the current fields.
    editor.fields = edited;
    return answered;
  });
  if (!confirmed) return;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightBlue) + "Resaving " + edited.fileName +
                   "'s edited xferfile... ");
  if (!writeTransferRecord(b, b.transfer.currentSection, editor.number, edited)) {
    printLine(b, colour(b, Colour::brightRed) + "Not saved.");
    return;
  }
  printLine(b, "");
}

}  // namespace orva
