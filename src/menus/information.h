#pragma once

namespace orva {
struct Board;

// "S" and the logon's statistics question: the user's and the board's statistics.
void showStatistics(Board& b);

}  // namespace orva
