#pragma once
#include <optional>
#include <string>
#include "records/user_record.h"

namespace orva {
struct Board;
struct CurrentUser;

// USERFILE.DAT, record n at (n - 1) x 512. Every operation opens the file and closes it again.
void openUserFile(Board& b);   // creates an empty file when there is none
// Nothing when n lies beyond the end of the file.
std::optional<UserRecord> readUserRecord(Board& b, int n);
// The record following the one read last (with readUserRecord(1) first, a sequential scan).
std::optional<UserRecord> readNextUserRecord(Board& b);
// Stores the record in its 512 bytes; a clear line 8 is stored as its hash. A record whose lines would
// not fit is refused: the sysop and the caller are told, nothing is written and false is returned.
bool writeUserRecord(Board& b, int n, const UserRecord& record);
int nextUserRecordNumber(Board& b);
void blankUserRecord(Board& b, int n);
// Leaves the sort request flag: USERFILE.KEY is rebuilt at the next start.
void requestUserFileSort(Board& b);
// The application's duplicate check: line 1 of some record equals the name exactly.
bool userNameTaken(Board& b, const std::string& name);

// The current user's lines as a record, and a record taken in as the current user's.
UserRecord currentUserRecord(const CurrentUser& user);
void takeCurrentUserRecord(CurrentUser& user, const UserRecord& record);

}  // namespace orva
