#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orva {
class Files;
struct Board;

// Left by a change to the user file's names: USERFILE.KEY is rebuilt at the next start.
inline constexpr const char* sortRequestFlag = "SORTUF.FLG";

// USERFILE.KEY: 30-byte key records sorted by upper-cased name.
int findUserByName(Board& b, const std::string& name);   // record number, or 0
// Rebuilds USERFILE.KEY from USERFILE.DAT (the sort step run when the sort request flag exists at start).
void rebuildUserIndex(Files& files);

inline constexpr std::size_t keyRecordLength = 30;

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
// The binary search over keyCount key records (readKey(k) gives record k, 1-based). The first probed key
// whose upper-cased name begins with upperCaseName wins. Returns its record number, or 0.
int searchUserIndex(int keyCount, const std::function<std::string(int)>& readKey,
                    const std::string& upperCaseName);

}  // namespace orva
