#include "users/user_index.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/dos_error.h"
#include "platform/files.h"
#include "startup/board.h"
#include "terminal/output.h"
#include "users/user_record.h"

namespace orva {
namespace {

constexpr const char* keyFile = "USERFILE.KEY";
constexpr const char* userFile = "USERFILE.DAT";
constexpr const char* sortFlag = "SORTUF.FLG";

std::string upperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

std::optional<std::string> formatKeyRecord(const UserKey& key) {
  std::string bytes = key.name + "\r\n" + std::to_string(key.recordNumber) + "\r\n";
  if (bytes.size() > keyRecordLength) return std::nullopt;
  bytes.resize(keyRecordLength, ' ');
  return bytes;
}

UserKey parseKeyRecord(std::string_view bytes) {
  UserKey key;
  std::size_t end = bytes.find("\r\n");
  key.name = std::string(bytes.substr(0, end));
  if (end == std::string_view::npos) return key;
  for (std::size_t i = end + 2; i < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[i])); ++i) {
    key.recordNumber = std::min(key.recordNumber * 10 + (bytes[i] - '0'), 1000000000);
  }
  return key;
}

std::string buildUserIndex(std::string_view userFileBytes) {
  struct Entry {
    std::string upperName;
    std::string record;
  };
  std::vector<Entry> entries;
  std::size_t count = userFileBytes.size() / userRecordLength;
  entries.reserve(count);
  for (std::size_t n = 1; n <= count; ++n) {
    std::string_view bytes = userFileBytes.substr((n - 1) * userRecordLength, userRecordLength);
    std::string_view name = bytes.substr(0, bytes.find("\r\n"));
    if (name == " ") continue;
    auto record = formatKeyRecord({std::string(name), static_cast<int>(n)});
    if (record) entries.push_back({upperCased(name), std::move(*record)});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.upperName < b.upperName; });
  std::string index;
  index.reserve(entries.size() * keyRecordLength);
  for (const Entry& e : entries) index += e.record;
  return index;
}

int searchUserIndex(int keyCount, const std::function<std::string(int)>& readKey,
                    const std::string& upperCaseName) {
  int low = 1, high = keyCount;
  while (low <= high) {
    int mid = (low + high) / 2;
    UserKey key = parseKeyRecord(readKey(mid));
    std::string keyName = upperCased(key.name);
    if (keyName.compare(0, upperCaseName.size(), upperCaseName) == 0) return key.recordNumber;
    if (keyName >= upperCaseName) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  return 0;
}

}  // namespace orva
