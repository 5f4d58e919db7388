/*
 * Converts a user account to and from its stored lines; formatUserRecord and parseUserRecord must
 * keep the same line order, since a value is known only by its position.
 */
#include "records/user_record.h"

#include <algorithm>

#include "records/numeric_value.h"

namespace orva {
namespace {

constexpr std::string_view crlf = "\r\n";

}  // namespace

std::optional<std::string> formatUserRecord(const UserRecord& record) {
  std::string bytes;
  for (int i = 1; i <= userTextLines; ++i) bytes.append(record.fields[i]).append(crlf);
  // Message numbers are stored without sign; a negative one would not read back as a number.
  for (int i = 1; i <= lastReadLines; ++i) {
    bytes.append(std::to_string(std::max<int>(record.lastRead[i], 0))).append(crlf);
  }
  // The 43 line ends take 86 bytes, leaving 426 for texts and numbers. A shorter result is
  // returned without padding.
  if (bytes.size() > userRecordLength) return std::nullopt;
  return bytes;
}

UserRecord parseUserRecord(std::string_view bytes) {
  UserRecord record;
  std::size_t at = 0;
  auto nextLine = [&]() -> std::string_view {
    // After a last line without CR LF, at lies beyond the end, where substr would throw.
    if (at >= bytes.size()) return {};
    std::size_t end = bytes.find(crlf, at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    at = end + crlf.size();
    return line;
  };
  for (int i = 1; i <= userTextLines; ++i) record.fields[i] = std::string(nextLine());
  for (int i = 1; i <= lastReadLines; ++i) record.lastRead[i] = integerFieldValue(nextLine());
  return record;
}

// Gives 150 bytes, not a full record length.
std::string blankUserRecordBytes() {
  std::string bytes;
  for (int i = 0; i < 50; ++i) bytes.append(" ").append(crlf);
  return bytes;
}

bool isDeletedUserRecord(const UserRecord& record) { return record.fields[userField::userName] == " "; }

}  // namespace orva
