/*
 * Puts the record at the editor's number on the screen, wrapped into the current section's
 * catalogue, and leaves number, fields and onFile as the state the other commands start from.
 */
#include <string>

#include "board/board.h"
#include "sysop/record_editor.h"
#include "sysop/transfer_editor.h"
#include "terminal/output.h"
#include "transfer/sections.h"
#include "transfer/transfer_file.h"

namespace orva {

void showTransferRecord(Board& b, TransferEditor& editor) {
  const int section = b.transfer.currentSection;
  editor.number = wrappedRecordNumber(editor.number, recordCount(b, section));
  printText(b, colour(b, Colour::brightCyan) + sectionName(b, section) + " Section");
  printLine(b, " - Xferfile #" + numberText(editor.number) + lineEnd);
  const std::optional<TransferRecord> record = readTransferRecord(b, section, editor.number);
  editor.onFile = record.has_value();
  // fields still holds the earlier record here; only onFile tells that none is current.
  if (!record) {
    printLine(b, colour(b, Colour::brightRed) + "Non existant xferfile.");
    return;
  }
  editor.fields = *record;
  // Definitions count from 1: the first value takes uploadFieldDefs[1], and entry 0 is not used.
  int field = 1;
  for (const std::string* value : transferFields(*record)) {
    const FieldDef& def = b.config.uploadFieldDefs[static_cast<std::size_t>(field++)];
    printLine(b, colour(b, Colour::brightGreen) + def.label + colour(b, Colour::brightWhite) + *value);
  }
}

}  // namespace orva
