/*
 * Builds account records and writes them with their index directly to the board's files, without
 * going through the record-writing calls. An account is made first, turned into a full-length
 * record, then added together with a new index over the whole file. A separate helper edits
 * configuration values in place.
 */
#pragma once
// Accounts put straight into a scratch board's USERFILE.DAT, with USERFILE.KEY rebuilt as the sort step
// would.
#include <string>

#include "local_board.h"
#include "users/password.h"
#include "users/user_index.h"
#include "users/user_record.h"

namespace orva::testing {

inline UserRecord account(const std::string& name, const std::string& password, const std::string& access = "AB12",
                          const std::string& lastCall = "12-20-26") {
  UserRecord r;
  const std::string lines[] = {name, "Pc", "New York", "NY", "10001", "212", "555-1234", password, access, "AB",
                               lastCall, "4", "2", "9", "0", "0", "25"};
  // Fields are numbered from 1 and the array from 0, so the array needs userTextLines values in
  // field order.
  for (int i = 1; i <= userTextLines; ++i) r.fields[static_cast<std::size_t>(i)] = lines[i - 1];
  return r;
}

inline std::string recordBytes(const UserRecord& record) {
  // The record must fit its 512 bytes: the formatter returns nothing for a longer one, and the
  // result is used here unchecked.
  std::string bytes = *formatUserRecord(record);
  bytes.resize(userRecordLength, ' ');
  return bytes;
}

inline void addAccounts(LocalBoard& board, std::initializer_list<UserRecord> records) {
  std::string bytes = board.exists("USERFILE.DAT") ? board.file("USERFILE.DAT") : std::string();
  for (const UserRecord& r : records) bytes += recordBytes(r);
  board.put("USERFILE.DAT", bytes);
  // The index covers the old records too, since their keys must stay beside the new ones.
  board.put("USERFILE.KEY", buildUserIndex(bytes));
}

// Replaces the value of one ORVACFG.DAT block-1 line, found by its label.
inline void setConfig(LocalBoard& board, const std::string& label, const std::string& value) {
  std::string config = board.file("ORVACFG.DAT");
  // The label must be present, with its equals sign after it, because each search starts where the
  // one before it ended. The value is replaced up to the line end, which stays.
  std::size_t at = config.find(label);
  std::size_t equals = config.find('=', at);
  std::size_t end = config.find_first_of("\r\n", equals);
  config.replace(equals + 1, end - equals - 1, " " + value);
  board.put("ORVACFG.DAT", config);
}

}  // namespace orva::testing
