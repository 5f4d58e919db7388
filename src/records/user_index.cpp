/*
 * Builds, checks and searches the sorted name index of the user file. buildUserIndex makes
 * fixed-length key records from the first line of each user record, userIndexReadable tests such
 * bytes, and searchUserIndex fetches single keys through a callback. Sorting, checking and
 * searching all compare upper-cased names byte by byte; if one of them changed its order alone,
 * the search would turn into the wrong half.
 */
#include "records/user_index.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "records/letter_case.h"
#include "records/user_record.h"

namespace orva {
namespace {

// More digits than any record number of a user file that fits a disk.
constexpr std::size_t longestNumber = 9;

}  // namespace

bool keyRecordReadable(std::string_view bytes, int userCount) {
  const std::size_t nameEnd = bytes.find("\r\n");
  if (bytes.size() != keyRecordLength || nameEnd == std::string_view::npos) return false;
  std::size_t at = nameEnd + 2;
  const std::size_t digits = at;
  long long number = 0;
  // Stopping after nine digits keeps the number far from overflow; a tenth digit stays unread and
  // fails the blank test at the end.
  while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])) && at - digits < longestNumber) {
    number = number * 10 + (bytes[at++] - '0');
  }
  if (at == digits || number < 1 || number > userCount) return false;
  if (bytes.substr(at, 2) == "\r\n") at += 2;
  return bytes.find_first_not_of(' ', at) == std::string_view::npos;
}

bool userIndexReadable(std::string_view keyBytes, int userCount) {
  if (keyBytes.size() % keyRecordLength != 0) return false;
  std::string previous;
  for (std::size_t at = 0; at < keyBytes.size(); at += keyRecordLength) {
    const std::string_view record = keyBytes.substr(at, keyRecordLength);
    if (!keyRecordReadable(record, userCount)) return false;
    std::string name = upperCased(std::string(record.substr(0, record.find("\r\n"))));
    // Only a descending step fails, so equal names may stand next to each other.
    if (name < previous) return false;
    previous = std::move(name);
  }
  return true;
}

std::optional<std::string> formatKeyRecord(const UserKey& key) {
  std::string bytes = key.name + "\r\n" + std::to_string(key.recordNumber) + "\r\n";
  // The two line ends take 4 of the 30 bytes, leaving 26 for name and number: a 24-character name
  // fits with record 99 but not with 100.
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
    // The sum is formed as long long and capped before the cast, so a long run of digits cannot
    // overflow int. With no digits the number stays 0, which searchUserIndex's callers see as not
    // found.
    key.recordNumber = static_cast<int>(std::min(key.recordNumber * 10LL + (bytes[i] - '0'), 1000000000LL));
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
    // n still advances past a deleted record, because a record number is the position in the user
    // file.
    if (name == " ") continue;
    auto record = formatKeyRecord({std::string(name), static_cast<int>(n)});
    if (record) entries.push_back({upperCased(std::string(name)), std::move(*record)});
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
    // A prefix is enough: with keys ADAMS, SMILEY and SMITH, "SMI" probes key 2 first and returns
    // SMILEY's record number.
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
