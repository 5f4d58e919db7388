// One record of a section's XFERFILE.DAT: whatever it holds, a record that formats reads back as itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "records/catalogue.h"

namespace {
// Parses the input as one record, formats the result and parses that again, comparing the two
// parsed forms field by field; bytes the first parse drops or changes do not count as a
// difference.
bool same(const orva::TransferRecord& a, const orva::TransferRecord& b) {
  return a.fileName == b.fileName && a.fileSize == b.fileSize && a.uploadDate == b.uploadDate &&
         a.uploaderName == b.uploaderName && a.downloadCount == b.downloadCount && a.description == b.description;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orva::TransferRecord record =
      orva::parseTransferRecord(std::string_view(reinterpret_cast<const char*>(data), size));
  // Fields that cannot be formatted give no bytes, and such an input passes with nothing checked.
  if (auto bytes = orva::formatTransferRecord(record)) {
    orva::fuzz::require(bytes->size() == orva::transferRecordLength, "a formatted record fills 128 bytes");
    orva::fuzz::require(same(orva::parseTransferRecord(*bytes), record), "a formatted record reads back");
  }
  return 0;
}
