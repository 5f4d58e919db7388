#pragma once

namespace orva {
struct Board;

// The user's and the board's statistics: offered at logon and shown by the main menu's "S".
void showStatistics(Board& b);

}  // namespace orva
