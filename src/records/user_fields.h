#pragma once

namespace orva {

// The 17 text lines of a user record by their line number, which is also their index in
// UserRecord::fields and CurrentUser::currentRecord (index 0 is unused). Lines 18 to 43, the last
// message read in bases A to Z, are the lastRead numbers.
namespace userField {
constexpr int userName = 1;
constexpr int answer2 = 2;          // application answer with no meaning beyond its configured label
constexpr int city = 3;
constexpr int state = 4;
constexpr int answer5 = 5;          // as answer2
constexpr int areaCode = 6;
constexpr int phoneNumber = 7;      // before a logon: "Keyboard" or "Remote", how the session came in
constexpr int password = 8;         // upper case; stored as its hash
constexpr int messageAccess = 9;    // access letters and privilege digits
constexpr int transferAccess = 10;  // transfer section letters
constexpr int lastCallDate = 11;    // MM-DD-YY
constexpr int callCount = 12;
constexpr int postCount = 13;
constexpr int readCount = 14;
constexpr int uploadBytes = 15;
constexpr int downloadBytes = 16;
constexpr int minutesToday = 17;    // minutes used on the date of lastCallDate
}  // namespace userField

}  // namespace orva
