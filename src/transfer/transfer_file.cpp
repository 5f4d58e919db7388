/*
 * Keeps each section's catalogue as a file of fixed-length records numbered from 1. Reads, writes
 * and scans first go through openTransferFile, whose record count bounds the numbers they accept,
 * and find a record's bytes from its number. Disk steps run under guarded, and its result decides
 * whether the operation goes on.
 */
#include "transfer/transfer_file.h"

#include <cstdint>

#include "board/board.h"
#include "records/letter_case.h"
#include "terminal/error_trap.h"

namespace orva {
namespace {

// Record 1 starts at byte 0, record 3 at byte 256. The number is widened before the
// multiplication, so a large one does not overflow an int.
std::int64_t offsetOf(int n) { return static_cast<std::int64_t>(n - 1) * transferRecordLength; }

// Opens the catalogue, as every operation does first: the whole records it holds, or -1 when the
// error trap acted.
int openTransferFile(Board& b, int section) {
  const std::string path = transferFilePath(b, section);
  std::int64_t length = -1;
  guarded(b, [&] {
    if (!b.files().exists(path)) b.files().writeAll(path, "");
    length = b.files().size(path);
  });
  return length < 0 ? -1 : static_cast<int>(length / transferRecordLength);
}

// A number one past the end appends; anything further would leave a gap. With 5 records, 6 is
// accepted and 7 refused.
bool storeRecord(Board& b, int section, int n, const std::string& bytes) {
  const int count = openTransferFile(b, section);
  if (count < 0 || n < 1 || n > count + 1) return false;
  return guarded(b, [&] { b.files().writeAt(transferFilePath(b, section), offsetOf(n), bytes); });
}

}  // namespace

std::string transferFilePath(const Board& b, int section) { return sectionFilePath(b, section, catalogueFileName); }

// The given name alone is upper-cased, so catalogueFileName itself has to stay in capitals.
bool isSectionOwnName(const std::string& fileName) { return upperCased(fileName) == catalogueFileName; }

std::string sectionFilePath(const Board& b, int section, const std::string& fileName) {
  return b.config.transferSections[static_cast<std::size_t>(section)].directory + "\\" + fileName;
}

int recordCount(Board& b, int section) { return std::max(openTransferFile(b, section), 0); }

int nextTransferRecordNumber(Board& b, int section) { return recordCount(b, section) + 1; }

std::optional<TransferRecord> readTransferRecord(Board& b, int section, int n) {
  // A failed open gives -1, which is below every valid number, so it leaves here just like a
  // number out of range.
  if (n < 1 || n > openTransferFile(b, section)) return std::nullopt;
  std::string bytes;
  if (!guarded(b, [&] { bytes = b.files().readAt(transferFilePath(b, section), offsetOf(n), transferRecordLength); }))
    return std::nullopt;
  return parseTransferRecord(bytes);
}

bool writeTransferRecord(Board& b, int section, int n, const TransferRecord& record) {
  const std::optional<std::string> bytes = formatTransferRecord(record);
  return bytes && storeRecord(b, section, n, *bytes);
}

bool blankTransferRecord(Board& b, int section, int n, int lineCount) {
  std::string bytes;
  for (int i = 0; i < lineCount; ++i) bytes += " \r\n";
  // A line takes 3 bytes, so 42 lines (126 bytes) fit and 43 (129) are refused.
  if (bytes.size() > static_cast<std::size_t>(transferRecordLength)) return false;
  // Padding to the full length keeps the records after this one at their offsets.
  bytes.resize(transferRecordLength, '\0');
  return storeRecord(b, section, n, bytes);
}

// The count is taken once, so records appended during the scan are not reached.
TransferRecordScan::TransferRecordScan(Board& b, int section) : b_(b), section_(section), count_(openTransferFile(b, section)) {}

const TransferRecord* TransferRecordScan::next() {
  constexpr int blockRecords = 256;
  if (number_ < 0 || number_ >= count_) return nullptr;
  ++number_;
  std::size_t at = static_cast<std::size_t>(number_ - blockFirst_) * transferRecordLength;
  // True on the first call, when the block is still empty, and whenever the block is used up. With
  // 300 records, record 257 gives offset 32768, the end of the first block, and the next read
  // takes the remaining 44.
  if (at >= block_.size()) {
    blockFirst_ = number_;
    at = 0;
    const auto length = static_cast<std::size_t>(std::min(blockRecords, count_ - number_ + 1)) * transferRecordLength;
    const bool read = guarded(b_, [&] { block_ = b_.files().readAt(transferFilePath(b_, section_), offsetOf(number_), length); });
    if (!read || block_.size() < transferRecordLength) {
      // The negative number makes later calls stop at once instead of trying the disk again.
      number_ = -1;
      return nullptr;
    }
  }
  parseTransferRecordInto(std::string_view(block_).substr(at, transferRecordLength), record_);
  return &record_;
}

int findTransferRecord(Board& b, int section, const std::function<bool(const TransferRecord&)>& matches) {
  TransferRecordScan scan(b, section);
  while (const TransferRecord* record = scan.next())
    if (matches(*record)) return scan.number();
  return 0;
}

}  // namespace orva
