#include "users/user_index.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "board/board.h"
#include "platform/dos_error.h"
#include "platform/files.h"
#include "records/letter_case.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"
#include "users/user_record.h"

namespace orva {
namespace {

constexpr const char* keyFile = "USERFILE.KEY";
constexpr const char* userFile = "USERFILE.DAT";
constexpr const char* repairDone = "USERFILE.KEY could not be read: rebuilt from USERFILE.DAT";
// More digits than any record number of a user file that fits a disk.
constexpr std::size_t longestNumber = 9;

// Thrown by the search's reader at a key record it cannot read.
struct UnreadableKey {};

int userRecordCount(const Files& files) {
  return files.exists(userFile) ? static_cast<int>(files.size(userFile) / static_cast<std::int64_t>(userRecordLength))
                                : 0;
}

void repairUserIndex(Board& b) {
  rebuildUserIndex(b.files());
  logRepair(b, repairDone);
}

}  // namespace

bool keyRecordReadable(std::string_view bytes, int userCount) {
  const std::size_t nameEnd = bytes.find("\r\n");
  if (bytes.size() != keyRecordLength || nameEnd == std::string_view::npos) return false;
  std::size_t at = nameEnd + 2;
  const std::size_t digits = at;
  long long number = 0;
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
    if (name < previous) return false;
    previous = std::move(name);
  }
  return true;
}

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
  for (bool repaired = false;; repaired = true) {
    try {
      // A random file that does not exist opens as an empty one: no find.
      if (!files.exists(keyFile)) return 0;
      const int keyCount = static_cast<int>(files.size(keyFile) / static_cast<std::int64_t>(keyRecordLength));
      const int userCount = userRecordCount(files);
      const auto readKey = [&](int k) {
        std::string bytes = files.readAt(keyFile, static_cast<std::int64_t>(k - 1) * keyRecordLength, keyRecordLength);
        if (!keyRecordReadable(bytes, userCount)) throw UnreadableKey{};
        return bytes;
      };
      return searchUserIndex(keyCount, readKey, upperCased(name));
    } catch (const DosError& e) {
      printLocal(b, numberText(e.number) + lineEnd);
      return 0;
    } catch (const UnreadableKey&) {
      // Rebuilt once: the new index is readable by its making, so a second miss is no damage to mend.
      if (repaired) return 0;
      try {
        repairUserIndex(b);
      } catch (const DosError& e) {
        printLocal(b, numberText(e.number) + lineEnd);
        return 0;
      }
    }
  }
}

void sortUserFileAtStart(Board& b) {
  Files& files = b.files();
  if (files.exists(sortRequestFlag)) {
    rebuildUserIndex(files);
    return;
  }
  const int userCount = userRecordCount(files);
  if (!files.exists(keyFile)) {
    if (userCount > 0) repairUserIndex(b);
    return;
  }
  if (!userIndexReadable(files.readAll(keyFile), userCount)) repairUserIndex(b);
}

void rebuildUserIndex(Files& files) {
  std::string userBytes = files.exists(userFile) ? files.readAll(userFile) : std::string();
  files.writeAll(keyFile, buildUserIndex(userBytes));
  if (files.exists(sortRequestFlag)) files.remove(sortRequestFlag);
}

}  // namespace orva

