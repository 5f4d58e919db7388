#pragma once

namespace orva {
struct Board;

// The information commands of the main menu. Each shows its page and returns.
void showCallerLog(Board& b);    // "C"
void showInformation(Board& b);  // "V"
void pageSysop(Board& b);        // "!"
void textMenu(Board& b);         // "T": loops until "M" or "Q"
void userSearch(Board& b);       // "U"
void showYesterday(Board& b);    // "Y"

}  // namespace orva
