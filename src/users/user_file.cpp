/*
 * Reads and writes fixed-length user records by number, counted from 1. File work runs inside
 * guarded, and the functions share b.userFile.lastRecordRead, which readUserRecord sets and
 * readNextUserRecord advances from. The last two functions copy between a record and the current
 * user in memory and touch no file.
 */
#include "users/user_file.h"

#include <algorithm>

#include "board/board.h"
#include "records/letter_case.h"
#include "records/password.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"
#include "users/user_index.h"

namespace orva {
namespace {

constexpr const char* userFile = "USERFILE.DAT";

// Record 1 starts at 0 and record 3 at 1024. The product is taken in 64 bits.
std::int64_t recordOffset(int n) { return static_cast<std::int64_t>(n - 1) * userRecordLength; }

}  // namespace

void openUserFile(Board& b) {
  guarded(b, [&] {
    // The test matters: writeAll with an empty text would replace an existing file's contents.
    if (!b.files().exists(userFile)) b.files().writeAll(userFile, "");
  });
}

std::optional<UserRecord> readUserRecord(Board& b, int n) {
  std::optional<UserRecord> record;
  // Set before the checks, so even a number out of range moves the scan position. A lookup by
  // number in the middle of a scan makes the scan continue from there.
  b.userFile.lastRecordRead = n;
  if (n < 1) return record;
  guarded(b, [&] {
    openUserFile(b);
    // In a file of 1024 bytes, record 2 starts at 512 and is read; record 3 starts at 1024, the
    // end, and gives nothing.
    if (recordOffset(n) >= b.files().size(userFile)) return;
    record = parseUserRecord(b.files().readAt(userFile, recordOffset(n), userRecordLength));
  });
  return record;
}

std::optional<UserRecord> readNextUserRecord(Board& b) { return readUserRecord(b, b.userFile.lastRecordRead + 1); }

bool writeUserRecord(Board& b, int n, const UserRecord& record) {
  // Works on a copy, so the caller's record keeps its password line as it was.
  UserRecord stored = record;
  // A line already hashed is kept, since records are saved again after each call and a second hash
  // would no longer match. A clear one is put in upper case first, as the logon does with typed
  // passwords.
  if (!isPasswordHash(stored.fields[userField::password]))
    stored.fields[userField::password] = hashPassword(upperCased(stored.fields[userField::password]));
  std::optional<std::string> bytes = formatUserRecord(stored);
  if (!bytes) {
    printLine(b, std::string(lineEnd) + "User record" + numberText(n) +
                     " is too long for the user file; it was not saved.");
    return false;
  }
  // The whole 512 bytes are written so that the file length always counts whole records.
  bytes->resize(userRecordLength, ' ');
  return guarded(b, [&] { b.files().writeAt(userFile, recordOffset(n), *bytes); });
}

int nextUserRecordNumber(Board& b) {
  std::int64_t length = 0;
  guarded(b, [&] {
    openUserFile(b);
    length = b.files().size(userFile);
  });
  // Whole records only: 1024 bytes give 3, an empty file gives 1.
  return static_cast<int>(length / static_cast<std::int64_t>(userRecordLength)) + 1;
}

void blankUserRecord(Board& b, int n) {
  std::string bytes = blankUserRecordBytes();
  bytes.resize(userRecordLength, ' ');
  guarded(b, [&] { b.files().writeAt(userFile, recordOffset(n), bytes); });
}

void requestUserFileSort(Board& b) {
  // The file's existence is the whole message. rebuildUserIndex removes it after writing the new
  // index.
  guarded(b, [&] { b.files().writeAll(sortRequestFlag, ""); });
}

bool userNameTaken(Board& b, const std::string& name) {
  // Reads the user file itself rather than the index, which may lag behind it. The scan stops at
  // the first number that yields no record.
  for (auto record = readUserRecord(b, 1); record; record = readNextUserRecord(b)) {
    if (record->fields[userField::userName] == name) return true;
  }
  return false;
}

UserRecord currentUserRecord(const CurrentUser& user) {
  UserRecord record;
  std::copy(std::begin(user.currentRecord), std::end(user.currentRecord), record.fields.begin());
  std::copy(std::begin(user.currentLastRead), std::end(user.currentLastRead), record.lastRead.begin());
  return record;
}

// Copies the lines only; currentRecordNumber and currentUserName are left for the caller to set.
void takeCurrentUserRecord(CurrentUser& user, const UserRecord& record) {
  std::copy(record.fields.begin(), record.fields.end(), std::begin(user.currentRecord));
  std::copy(record.lastRead.begin(), record.lastRead.end(), std::begin(user.currentLastRead));
}

}  // namespace orva
