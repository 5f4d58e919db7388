#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sysop/editor_session.h"
#include "sysop/transfer_file_editor.h"
#include "transfer/transfer_file.h"

namespace orva {

// The transfer file editor run by a caller of the starter board (sections A "General Files", B
// "Utilities", C "Text & Documents") until "Q" leaves it. Section A is current unless a test says
// otherwise.
struct TransferEditorSession : EditorSession {
  TransferEditorSession() : EditorSession("]: ", &Config::uploadFieldDefs) {
    b.user.effectiveTransferAccess = "ABC";
    b.transfer.currentSection = 1;
  }

  void edit() { run(transferFileEditor); }
  void find(const std::string& typed) {
    commands("F");
    when("Enter Filename: ", typed + "\r");
  }

  // Section k's catalogue holds these records and nothing else.
  void catalogue(int section, const std::vector<TransferRecord>& records) {
    std::string bytes;
    for (const TransferRecord& r : records) bytes += *formatTransferRecord(r);
    b.files().writeAll(transferFilePath(b, section), bytes);
  }
  std::string catalogueBytes(int section) const { return file(transferFilePath(b, section)).bytes(); }
  TransferRecord stored(int section, int n) const {
    return parseTransferRecord(catalogueBytes(section).substr(static_cast<std::size_t>(n - 1) * transferRecordLength));
  }
  int records(int section) const { return static_cast<int>(catalogueBytes(section).size()) / transferRecordLength; }

  // The record numbers the editor showed, in order (an addition's heading is no showing).
  std::vector<int> shownNumbers() {
    std::vector<int> numbers;
    const std::string head = " Section - Xferfile # ";
    for (std::size_t at = caller().find(head); at != std::string::npos; at = caller().find(head, at + 1)) {
      const std::size_t lineStart = caller().find_last_of("\n\b", at) + 1;
      if (caller().compare(lineStart, 11, "Add File - ") != 0)
        numbers.push_back(std::stoi(caller().substr(at + head.size())));
    }
    return numbers;
  }
};

// A record in failure messages: its six lines.
inline void PrintTo(const TransferRecord& r, std::ostream* os) {
  for (const std::string* field : transferFields(r)) *os << '"' << *field << "\" ";
}

namespace testing {

inline TransferRecord catalogued(std::string name, std::string size, std::string description) {
  return {std::move(name), std::move(size), "12-01-26", "System Operator", "0", std::move(description)};
}

}  // namespace testing
}  // namespace orva
