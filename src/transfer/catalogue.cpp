#include "transfer/catalogue.h"

#include <array>

namespace orva {
namespace {

template <class Record>
auto fieldsOf(Record& r) {
  return std::array{&r.fileName, &r.fileSize, &r.uploadDate, &r.uploaderName, &r.downloadCount, &r.description};
}

// Part of a text as BASIC's MID$ takes it: what there is of it, from a 1-based position.
std::string_view mid(std::string_view text, std::size_t from, std::size_t length) {
  return from > text.size() ? std::string_view() : text.substr(from - 1, length);
}

}  // namespace

std::optional<std::string> formatTransferRecord(const TransferRecord& record) {
  std::string bytes;
  for (const std::string* field : fieldsOf(record)) {
    if (field->find_first_of("\r\n") != std::string::npos) return std::nullopt;
    bytes += *field + "\r\n";
  }
  if (bytes.size() > static_cast<std::size_t>(transferRecordLength)) return std::nullopt;
  bytes.resize(transferRecordLength, '\0');
  return bytes;
}

TransferRecord parseTransferRecord(std::string_view bytes) {
  TransferRecord r;
  std::size_t at = 0;
  for (std::string* field : fieldsOf(r)) {
    if (at >= bytes.size()) break;
    const std::size_t end = std::min(bytes.find('\r', at), bytes.size());
    *field = std::string(bytes.substr(at, end - at));
    at = end + 1;
    if (at < bytes.size() && bytes[at] == '\n') ++at;
  }
  return r;
}

std::string dateToNumber(std::string_view date) {
  return std::string(mid(date, 7, 2)) + std::string(mid(date, 1, 2)) + std::string(mid(date, 4, 2));
}

}  // namespace orva
