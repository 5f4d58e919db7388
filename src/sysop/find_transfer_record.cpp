#include <string>

#include "board/board.h"
#include "records/letter_case.h"
#include "sysop/file_name_prompt.h"
#include "sysop/transfer_editor.h"
#include "terminal/output.h"
#include "transfer/transfer_file.h"

namespace orva {

void findTransferRecord(Board& b, TransferEditor& editor) {
  printText(b, std::string(lineEnd) + "Find & Display Xferfile" + lineEnd);
  const std::string typed =
      askFileName(b, "Enter Filename: ", "", {.inputMode = InputMode::fileName, .capitaliseFirst = true});
  if (typed.empty()) return;
  const std::string searching = "Searching...";
  printText(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + searching);
  const std::string prefix = upperCased(typed);
  const int found = findTransferRecord(b, b.transfer.currentSection, [&](const TransferRecord& r) {
    return upperCased(r.fileName).starts_with(prefix);
  });
  if (found == 0) {
    printLine(b, colour(b, Colour::brightRed) + "Xferfile does not exist.");
    return;
  }
  editor.number = found;
  eraseBack(b, searching.size());
  showTransferRecord(b, editor);
}

}  // namespace orva
