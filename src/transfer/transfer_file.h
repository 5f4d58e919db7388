#pragma once
#include <functional>
#include <optional>
#include <string>
#include "records/catalogue.h"

namespace orva {
struct Board;

// The catalogue of a section (1 to 26), opened anew by every operation and created empty when
// missing. A failing file step goes to the error trap; the operation then reports nothing read or
// false.

inline constexpr const char* catalogueFileName = "XFERFILE.DAT";
std::string transferFilePath(const Board& b, int section);   // directory + "\XFERFILE.DAT"
// A name the board keeps in every section directory for itself (the catalogue's), whatever its case:
// never the name of a file a caller sends or a record names.
bool isSectionOwnName(const std::string& fileName);
// A file of the section: directory + "\" + the name.
std::string sectionFilePath(const Board& b, int section, const std::string& fileName);
// Whole records: the file length divided by 128, rounded down.
int recordCount(Board& b, int section);
int nextTransferRecordNumber(Board& b, int section);
// Nothing for a number below 1 or beyond the last whole record. A scan reads 1, 2, ... until then.
std::optional<TransferRecord> readTransferRecord(Board& b, int section, int n);
// Stores record n, extending the file when n is the next number. A record that would not fit into
// 128 bytes, or a number past the next one, is refused (false) and nothing is written.
bool writeTransferRecord(Board& b, int section, int n, const TransferRecord& record);
// lineCount lines of a single blank from the start of record n: every field reads back as " ".
bool blankTransferRecord(Board& b, int section, int n, int lineCount);
// The records in number order from 1, read a block at a time: a scan of the whole catalogue would
// otherwise open and read the file once for every record. The catalogue is opened (and created
// when missing) as the scan starts.
class TransferRecordScan {
 public:
  TransferRecordScan(Board& b, int section);
  // Nothing past the last whole record or once a read failed (the error trap has acted). The record
  // is good until the next call.
  const TransferRecord* next();
  int number() const { return number_; }   // of the record next() gave last

 private:
  Board& b_;
  int section_;
  int count_;
  int number_ = 0;
  int blockFirst_ = 1;   // the number of the block's first record
  std::string block_;
  TransferRecord record_;
};
// The number of the first record, from 1 on, that matches; 0 when none does.
int findTransferRecord(Board& b, int section, const std::function<bool(const TransferRecord&)>& matches);

}  // namespace orva
