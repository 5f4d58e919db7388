#pragma once

namespace orva {
struct Board;

// "D": doors by name, each DOORS\NAME.BAT run with the caller's line; back to the main menu on "M"
// or "Q".
void doorMenu(Board& b);
// DOOR.SYS in the current directory, for the door about to start.
void writeDropFile(Board& b);

}  // namespace orva
