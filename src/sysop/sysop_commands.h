#pragma once
#include <cstdint>
#include <string>

namespace orva {
struct Board;

// A count of bytes with "," between groups of three digits: 1234567 is "1,234,567".
std::string thousandsGrouped(std::int64_t n);

// "F": the board's free memory and the current drive's free space, in bytes.
void showFreeMemoryAndSpace(Board& b);
// "N": NEWUSER.LOG under its heading.
void showNewUserLog(Board& b);
// "/": the decimal codes of the next key, or of what the modem sends at once.
void scanKeyCodes(Board& b);

}  // namespace orva
