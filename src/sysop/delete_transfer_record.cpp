/*
 * Removes a file from the current section in two separately confirmed steps: its catalogue record
 * is blanked, then the file itself is deleted from disk. The second step is reached only when the
 * first has succeeded. Both use the name in the record that storedCurrentRecord returns, not the
 * one the editor's fields held.
 */
#include <string>

#include "board/board.h"
#include "sysop/transfer_editor.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "transfer/transfer_file.h"

namespace orva {
namespace {

constexpr int deletedLines = 10;

void deleteDiskFile(Board& b, const std::string& fileName) {
  printText(b, std::string(doubleLineEnd) + colour(b, Colour::brightYellow) + "Delete " + fileName + "'s diskfile" +
                   b.out.yesDefaultTail);
  // The record is already blanked here, so declining leaves the file on disk without its catalogue
  // entry.
  if (askYesNo(b, Answer::yes) != Answer::yes) return;
  const std::optional<std::string> path = recordFilePath(b, b.transfer.currentSection, fileName);
  if (!path) {
    printLine(b, colour(b, Colour::brightRed) + fileName + " names no file of the section.");
    return;
  }
  // Stays false when the file is absent and also when the check or the removal fails inside
  // guarded; one message covers both.
  bool removed = false;
  guarded(b, [&] {
    if (b.files().exists(*path)) {
      b.files().remove(*path);
      removed = true;
    }
  });
  if (!removed) printLine(b, colour(b, Colour::brightRed) + fileName + " is not in the section's directory.");
}

}  // namespace

void deleteTransferRecord(Board& b, TransferEditor& editor) {
  const std::optional<TransferRecord> stored = storedCurrentRecord(b, editor);
  if (!stored) return;
  // Kept after the delete: an edit saved at once writes them back into the blanked record.
  editor.fields = *stored;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Delete " + stored->fileName + "'s Xferfile" +
                   b.out.yesDefaultTail);
  if (askYesNo(b, Answer::yes) != Answer::yes) return;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Deleting Xferfile #" + numberText(editor.number));
  // A record that could not be blanked ends the command, so its disk file is left alone.
  if (!blankTransferRecord(b, b.transfer.currentSection, editor.number, deletedLines)) {
    printLine(b, " - not deleted.");
    return;
  }
  deleteDiskFile(b, stored->fileName);
}

}  // namespace orva
