/*
 * Maps user names to record numbers through a sorted file of fixed 30-byte keys. rebuildUserIndex
 * reads the whole user file, buildUserIndex makes and sorts the keys, and findUserByName runs a
 * binary search that reads one key at a time from the key file. Sorting and searching both compare
 * names passed through upperCased, and the search depends on the two agreeing. A name added to the
 * user file is not found here until the index has been rebuilt.
 */
#include "users/user_index.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "board/board.h"
#include "board/letter_case.h"
#include "platform/dos_error.h"
#include "platform/files.h"
#include "terminal/output.h"
#include "users/user_record.h"

namespace orva {
namespace {

constexpr const char* keyFile = "USERFILE.KEY";
constexpr const char* userFile = "USERFILE.DAT";

}  // namespace

std::optional<std::string> formatKeyRecord(const UserKey& key) {
  std::string bytes = key.name + "\r\n" + std::to_string(key.recordNumber) + "\r\n";
  // The two line ends take 4 of the 30 bytes, leaving 26 for name and digits: a 24-letter name
  // fits with record 12 but not with record 123.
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
    // The product is taken in long long and capped at 1000000000, so a long run of digits cannot
    // overflow the int.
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
    // Without a line end the name becomes the whole 512 bytes, which formatKeyRecord refuses.
    std::string_view name = bytes.substr(0, bytes.find("\r\n"));
    // n goes on counting over skipped records, so later keys still carry their true record
    // numbers.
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
    // Tested before the ordering: in a search for BOB the key BOBBY also compares greater, which
    // would otherwise send the search to the left of it.
    if (keyName.compare(0, upperCaseName.size(), upperCaseName) == 0) return key.recordNumber;
    if (keyName >= upperCaseName) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  return 0;
}

int findUserByName(Board& b, const std::string& name) {
  Files& files = b.files();
  try {
    // A random file that does not exist opens as an empty one: no find.
    if (!files.exists(keyFile)) return 0;
    int keyCount = static_cast<int>(files.size(keyFile) / static_cast<std::int64_t>(keyRecordLength));
    return searchUserIndex(
        keyCount,
        [&](int k) { return files.readAt(keyFile, static_cast<std::int64_t>(k - 1) * keyRecordLength, keyRecordLength); },
        upperCased(name));
  } catch (const DosError& e) {
    printLocal(b, numberText(e.number) + lineEnd);
    return 0;
  }
}

void rebuildUserIndex(Files& files) {
  std::string userBytes = files.exists(userFile) ? files.readAll(userFile) : std::string();
  files.writeAll(keyFile, buildUserIndex(userBytes));
  // Removed last: if writing the index throws, the flag is still there to ask for another rebuild.
  if (files.exists(sortRequestFlag)) files.remove(sortRequestFlag);
}

}  // namespace orva

