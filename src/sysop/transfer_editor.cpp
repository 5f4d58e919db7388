#include "sysop/transfer_editor.h"

#include "board/board.h"
#include "terminal/output.h"
#include "transfer/transfer_file.h"
#include "transfer/upload.h"

namespace orva {

std::optional<TransferRecord> storedCurrentRecord(Board& b, const TransferEditor& editor) {
  std::optional<TransferRecord> stored;
  if (editor.onFile) stored = readTransferRecord(b, b.transfer.currentSection, editor.number);
  if (!stored) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::cyan) + "You must first find & display an xferfile.");
    return std::nullopt;
  }
  // A deleted record can still be read back, so it needs a refusal of its own.
  if (stored->deleted()) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Xferfile #" + numberText(editor.number) +
                     " is deleted already.");
    return std::nullopt;
  }
  return stored;
}

std::optional<std::string> recordFilePath(const Board& b, int section, const std::string& fileName) {
  if (!isShortFileName(fileName) || isSectionOwnName(fileName)) return std::nullopt;
  return sectionFilePath(b, section, fileName);
}

}  // namespace orva
