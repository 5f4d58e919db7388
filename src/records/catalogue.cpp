/*
 * Turns a transfer record into its fixed-length bytes and back. Both directions walk the array
 * from transferFields, so its two overloads must list the fields in the same order, or a text
 * would come back in another field.
 */
#include "records/catalogue.h"

namespace orva {

std::array<std::string*, 6> transferFields(TransferRecord& r) {
  return {&r.fileName, &r.fileSize, &r.uploadDate, &r.uploaderName, &r.downloadCount, &r.description};
}

std::array<const std::string*, 6> transferFields(const TransferRecord& r) {
  return {&r.fileName, &r.fileSize, &r.uploadDate, &r.uploaderName, &r.downloadCount, &r.description};
}

std::optional<std::string> formatTransferRecord(const TransferRecord& record) {
  std::string bytes;
  for (const std::string* field : transferFields(record)) {
    // A CR or LF inside a field would shift the fields after it when the record is read back.
    if (field->find_first_of("\r\n") != std::string::npos) return std::nullopt;
    bytes += *field + "\r\n";
  }
  // Texts of 116 characters plus 12 for the line ends make 128 and just fit; 117 are refused.
  if (bytes.size() > static_cast<std::size_t>(transferRecordLength)) return std::nullopt;
  bytes.resize(transferRecordLength, '\0');
  return bytes;
}

TransferRecord parseTransferRecord(std::string_view bytes) {
  TransferRecord r;
  parseTransferRecordInto(bytes, r);
  return r;
}

void parseTransferRecordInto(std::string_view bytes, TransferRecord& r) {
  std::size_t at = 0;
  for (std::string* field : transferFields(r)) {
    // The record may still hold the texts of an earlier read, so a field without a line has to be
    // emptied.
    if (at >= bytes.size()) {
      field->clear();
      continue;
    }
    // Without a CR the field takes the rest, and at then lies past the end, which clears the
    // fields after it.
    const std::size_t end = std::min(bytes.find('\r', at), bytes.size());
    field->assign(bytes.substr(at, end - at));
    at = end + 1;
    if (at < bytes.size() && bytes[at] == '\n') ++at;
  }
}

}  // namespace orva
