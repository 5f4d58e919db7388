#include <cstdint>
#include <string>

#include "board/board.h"
#include "sysop/record_editor.h"
#include "sysop/transfer_editor.h"
#include "sysop/transfer_field_input.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"
#include "transfer/sections.h"
#include "transfer/transfer_file.h"

namespace orva {
namespace {

// What field 2 offers: the size of the named file when the section's directory holds it.
std::string sizeOnDisk(Board& b, const std::string& fileName) {
  const std::optional<std::string> path = recordFilePath(b, b.transfer.currentSection, fileName);
  std::int64_t size = -1;
  if (path) guarded(b, [&] { size = b.files().exists(*path) ? b.files().size(*path) : -1; });
  return size < 0 ? std::string() : std::to_string(size);
}

std::string addDefault(Board& b, int field, const TransferRecord& record) {
  switch (field) {
    case 2: return sizeOnDisk(b, record.fileName);
    case 3:
      updateDateTime(b);
      return b.time.todayText;
    case 4: return "System Operator";
    case 5: return "0";
    default: return {};
  }
}

}  // namespace

void addTransferRecord(Board& b, TransferEditor& editor) {
  const int section = b.transfer.currentSection;
  int number = 0;
  TransferRecord record;
  const bool confirmed = confirmedAnswers(b, [&] {
    number = nextTransferRecordNumber(b, section);
    record = {};
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + "Add File - " + sectionName(b, section) +
                     " Section - Xferfile #" + numberText(number) + lineEnd);
    int field = 1;
    for (std::string* value : transferFields(record)) {
      FieldReply reply = askTransferField(b, field, addDefault(b, field, record), FieldMode::adding);
      // An empty answer ends the addition; so does Ctrl-C, which would otherwise be stored as text.
      if (reply.kind != FieldReply::Kind::answered) return false;
      *value = std::move(reply.text);
      ++field;
    }
    return true;
  });
  // A cancelled addition leaves the current record as it was.
  if (!confirmed) return;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Adding " + record.fileName +
                   " to xferfiles... ");
  if (!writeTransferRecord(b, section, number, record)) {
    printLine(b, colour(b, Colour::brightRed) + "Not added.");
    return;
  }
  printLine(b, "");
  editor = {number, std::move(record), true};
}

}  // namespace orva
