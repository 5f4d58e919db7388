#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "records/user_fields.h"

namespace orva {

// One account of USERFILE.DAT: 17 text lines, then the last message read in bases A to Z.
struct UserRecord {
  std::array<std::string, 18> fields;       // lines 1..17, by userField (index 0 unused)
  std::array<std::int16_t, 27> lastRead{};  // bases 1..26 (index 0 unused)
};

inline constexpr std::size_t userRecordLength = 512;
inline constexpr int userTextLines = 17;
inline constexpr int lastReadLines = 26;

// The record's 43 CR LF lines, or nothing when they would not fit in the 512 bytes.
std::optional<std::string> formatUserRecord(const UserRecord& record);
// Reads the 43 lines from the start of a record; whatever follows them is ignored. Missing lines read as
// empty texts, numbers that are not numbers as 0.
UserRecord parseUserRecord(std::string_view bytes);
// A deleted account: 50 lines of a single blank.
std::string blankUserRecordBytes();
// A deleted account's first line is a single blank.
bool isDeletedUserRecord(const UserRecord& record);

}  // namespace orva
