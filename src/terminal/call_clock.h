#pragma once

namespace orva {
struct Board;

void updateElapsed(Board& b);
void updateDateTime(Board& b);
void updateTime(Board& b);
// Privilege 8 always means a 120-minute limit.
void applyLongCallLimit(Board& b);
void checkTimeLimit(Board& b);
void buildTimeLeftTag(Board& b);
void creditHaltedTime(Board& b);
int minutesLeft(Board& b);   // what the time-left tag shows (negative when over the limit)
// Seconds on the board's clock since a mark taken from secondsSinceMidnight, across midnight.
double secondsSince(Board& b, double mark);

}  // namespace orva
