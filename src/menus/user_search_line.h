#pragma once
#include <string>
#include "records/user_record.h"

namespace orva {

// What a user search pattern is matched against: name, city, state and last call date, upper case,
// joined by single blanks.
std::string userSearchText(const UserRecord& record);
// One listed user: name in 20, city (15 at most) "/" state in 18, last call right-aligned in 10,
// then calls, posts and reads right-aligned in 8 each.
std::string userSearchLine(const UserRecord& record);

}  // namespace orva
