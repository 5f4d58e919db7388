#pragma once
// Ada Lovelace (password SECRET) as the one account of a board directory, for calls on the real program.
#include <filesystem>
#include <fstream>
#include <string>

#include "users/password.h"
#include "users/user_index.h"
#include "users/user_record.h"

namespace orva::testing {

inline void addAda(const std::filesystem::path& home) {
  UserRecord ada;
  const std::string lines[] = {"Ada Lovelace", "Pc",       "New York", "NY", "10001", "212",
                               "555-1234",     hashPassword("SECRET"), "AB12", "AB", "12-20-26", "4",
                               "2",            "9",        "0",        "0",  "0"};
  for (int i = 1; i <= userTextLines; ++i) ada.fields[static_cast<std::size_t>(i)] = lines[i - 1];
  std::string bytes = *formatUserRecord(ada);
  bytes.resize(userRecordLength, ' ');
  std::ofstream(home / "USERFILE.DAT", std::ios::binary) << bytes;
  std::ofstream(home / "USERFILE.KEY", std::ios::binary) << buildUserIndex(bytes);
}

}  // namespace orva::testing
