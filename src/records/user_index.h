#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orva {

// USERFILE.KEY: 30-byte key records sorted by upper-cased name.
inline constexpr std::size_t keyRecordLength = 30;
// Left by a change to the user file's names: USERFILE.KEY is rebuilt at the next start.
inline constexpr const char* sortRequestFlag = "SORTUF.FLG";

struct UserKey {
  std::string name;   // as written in line 1 of the user record
  int recordNumber = 0;
};

// name CR LF number CR LF, blanks up to 30 bytes; nothing when the name is too long to be indexed.
std::optional<std::string> formatKeyRecord(const UserKey& key);
UserKey parseKeyRecord(std::string_view bytes);
// The key file's bytes for a whole user file: deleted records and names too long for a key record get no
// key; the rest sorted by upper-cased name, byte by byte (equal names keep record order).
std::string buildUserIndex(std::string_view userFileBytes);
// Whether a key record can be read as one of the index of a user file of userCount records: a name,
// CR LF, a record number from 1 to userCount, then a line end or blanks. Whatever buildUserIndex
// writes passes, so a rebuilt index is never taken for a damaged one.
bool keyRecordReadable(std::string_view bytes, int userCount);
// Whether a whole key file can: whole key records, each readable, in ascending order of the upper-
// cased names. An empty file is an index of no users; a missing one is that only for an empty user file.
bool userIndexReadable(std::string_view keyBytes, int userCount);
// The binary search over keyCount key records (readKey(k) gives record k, 1-based). The first probed key
// whose upper-cased name begins with upperCaseName wins. Returns its record number, or 0.
int searchUserIndex(int keyCount, const std::function<std::string(int)>& readKey,
                    const std::string& upperCaseName);

}  // namespace orva
