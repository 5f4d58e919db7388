#include <string>

#include "board/board.h"
#include "records/letter_case.h"
#include "sysop/transfer_editor.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "transfer/sections.h"
#include "transfer/transfer_file.h"

namespace orva {
namespace {

constexpr int movedLines = 6;

// The section the file goes to; 0 when the key names no section in use.
int askTargetSection(Board& b) {
  for (;;) {
    printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Move file to which section: ");
    const std::string key = inputKey(b);
    if (key == "?") {
      listAllSections(b);
      continue;
    }
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z' && sectionInUse(b.config, key[0] - 64)) return key[0] - 64;
    return 0;
  }
}

bool onDisk(Board& b, const std::string& path) {
  bool exists = false;
  guarded(b, [&] { exists = b.files().exists(path); });
  return exists;
}

bool catalogued(Board& b, int section, const std::string& fileName) {
  const std::string name = upperCased(fileName);
  return findTransferRecord(b, section, [&](const TransferRecord& r) { return upperCased(r.fileName) == name; }) != 0;
}

// Why the move cannot be made, checked before anything changes; empty when it can. Neither another
// file nor another record of the same name is ever replaced.
std::string hindrance(Board& b, int target, const std::string& fileName, const std::string& from, const std::string& to) {
  if (target == b.transfer.currentSection) return "Not moved: it is in that section already.";
  if (!onDisk(b, from)) return "Not moved: " + fileName + " is not in the section's directory.";
  if (onDisk(b, to) || catalogued(b, target, fileName))
    return "Not moved: " + sectionName(b, target) + " Section has a " + fileName + " already.";
  return {};
}

// The file first, as the step most likely to fail; then its record joins the target's catalogue and
// leaves this one. A record the target cannot take sends the file back. Empty when all is done, else
// what went wrong.
std::string moveFileAndRecord(Board& b, int target, int number, const TransferRecord& record, const std::string& from,
                              const std::string& to) {
  if (!guarded(b, [&] { b.files().rename(from, to); })) return "Not moved: the file could not be moved.";
  if (!writeTransferRecord(b, target, nextTransferRecordNumber(b, target), record)) {
    guarded(b, [&] { b.files().rename(to, from); });
    return "Not moved: the record could not join the catalogue there.";
  }
  if (!blankTransferRecord(b, b.transfer.currentSection, number, movedLines))
    return "Moved, but xferfile #" + numberText(number) + " here could not be blanked.";
  return {};
}

}  // namespace

void moveTransferRecord(Board& b, TransferEditor& editor) {
  const std::optional<TransferRecord> stored = storedCurrentRecord(b, editor);
  if (!stored) return;
  const int target = askTargetSection(b);
  if (target == 0) return;
  const int source = b.transfer.currentSection;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightWhite) + "Moving " + stored->fileName + " file: ");
  const std::optional<std::string> from = recordFilePath(b, source, stored->fileName);
  const std::optional<std::string> to = recordFilePath(b, target, stored->fileName);
  std::string trouble = from && to ? hindrance(b, target, stored->fileName, *from, *to) : "Not moved: it names no file.";
  if (trouble.empty()) trouble = moveFileAndRecord(b, target, editor.number, *stored, *from, *to);
  if (!trouble.empty()) {
    printLine(b, colour(b, Colour::brightRed) + " " + trouble);
    return;
  }
  printLine(b, colour(b, Colour::brightMagenta) + " Done.");
  // The blanked record stays current: what it held is now the target's.
  if (std::optional<TransferRecord> blanked = readTransferRecord(b, source, editor.number)) editor.fields = *blanked;
}

}  // namespace orva
