#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orva {

// XFERFILE.DAT, a section's catalogue: one 128-byte record per file, numbered from 1 by position.
inline constexpr int transferRecordLength = 128;
// The six lines and their six CR LF ends fill at most the record.
inline constexpr int transferFieldsMaxLength = transferRecordLength - 6 * 2;

struct TransferRecord {
  std::string fileName;        // 8.3, upper case; " " marks a deleted record
  std::string fileSize;        // bytes, digits
  std::string uploadDate;      // MM-DD-YY
  std::string uploaderName;
  std::string downloadCount;   // digits
  std::string description;

  bool deleted() const { return fileName == " "; }
  bool operator==(const TransferRecord&) const = default;
};

// The six fields in the order of the record's lines, line 1 first.
std::array<std::string*, 6> transferFields(TransferRecord& record);
std::array<const std::string*, 6> transferFields(const TransferRecord& record);

// The six lines, each with CR LF, from the record's start, zero bytes behind them up to 128. Nothing
// when they would not fit or a field holds a line end of its own: a record is never cut.
std::optional<std::string> formatTransferRecord(const TransferRecord& record);
// Six lines from the record's bytes, each up to its CR (an LF right after it is skipped); lines the
// bytes do not hold read as empty texts, and nothing behind the sixth line is looked at.
TransferRecord parseTransferRecord(std::string_view bytes);
// The same into a record kept between reads, whose fields keep their room: a scan of a catalogue
// then makes no new strings for each record.
void parseTransferRecordInto(std::string_view bytes, TransferRecord& record);

}  // namespace orva
