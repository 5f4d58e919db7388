#pragma once
#include <optional>
#include <string>

#include "records/catalogue.h"

namespace orva {
struct Board;

// What the transfer file editor works on in the current section: the current record's number (0 for
// none) and the fields last shown, added or saved.
struct TransferEditor {
  int number = 0;
  TransferRecord fields;
  bool onFile = false;   // the number names a record of the catalogue (it may be a deleted one)
};

// The number wrapped into the catalogue, then the record's fields; "Non existant xferfile." in an
// empty catalogue, which leaves no current record.
void showTransferRecord(Board& b, TransferEditor& editor);
void findTransferRecord(Board& b, TransferEditor& editor);
void addTransferRecord(Board& b, TransferEditor& editor);
void editTransferRecord(Board& b, TransferEditor& editor);
void deleteTransferRecord(Board& b, TransferEditor& editor);
void moveTransferRecord(Board& b, TransferEditor& editor);

// The current record as the catalogue holds it, for the commands that delete or move it: what they
// act on is what is stored, not a cancelled edit's answers. Nothing, and the refusal said, without a
// current record or when it is deleted already.
std::optional<TransferRecord> storedCurrentRecord(Board& b, const TransferEditor& editor);
// The record's file in the section's directory; nothing when its name is no short DOS name, which
// could lead out of the directory, or is the catalogue's own.
std::optional<std::string> recordFilePath(const Board& b, int section, const std::string& fileName);

}  // namespace orva
