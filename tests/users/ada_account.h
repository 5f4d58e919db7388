#pragma once
// Accounts put into a board directory for calls on the real program: Ada Lovelace (password SECRET)
// alone, or any callers of the same kind.
#include <filesystem>
#include <fstream>
#include <string>

#include "records/password.h"
#include "records/user_index.h"
#include "records/user_record.h"

namespace orva::testing {

// A caller of New York with access "AB12", 4 calls, 2 posts and 9 reads, last here on 12-20-26.
inline UserRecord newYorkCaller(const std::string& name, const std::string& password) {
  UserRecord record;
  const std::string lines[] = {name,  "Pc", "New York", "NY", "10001", "212", "555-1234", hashPassword(password), "AB12",
                               "AB", "12-20-26", "4", "2", "9", "0", "0", "0"};
  for (int i = 1; i <= userTextLines; ++i) record.fields[static_cast<std::size_t>(i)] = lines[i - 1];
  return record;
}

// The records as records 1, 2, ... of the board directory's user file, with its index.
inline void writeAccounts(const std::filesystem::path& home, std::initializer_list<UserRecord> records) {
  std::string bytes;
  for (const UserRecord& record : records) {
    std::string one = *formatUserRecord(record);
    one.resize(userRecordLength, ' ');
    bytes += one;
  }
  std::ofstream(home / "USERFILE.DAT", std::ios::binary) << bytes;
  std::ofstream(home / "USERFILE.KEY", std::ios::binary) << buildUserIndex(bytes);
}

inline void addAda(const std::filesystem::path& home) { writeAccounts(home, {newYorkCaller("Ada Lovelace", "SECRET")}); }

}  // namespace orva::testing
