#pragma once
#include <string>

namespace orva {
struct Board;

// Edits within the cursor's row, on both displays; each leaves the cursor where the key table says.
void insertBlank(Board& b);        // Ins: the rest of the row moves one column right, unless it is full
void deleteCharacter(Board& b);    // Del: the rest of the row moves one column left
void backspace(Board& b);
void clearRow(Board& b);           // Ctrl-Y
void tabToStop(Board& b);          // the stops are every eighth column from column 5, up to 69
void cursorToRowEnd(Board& b);

// The word ending at the cursor's left, cut from the row for word wrap: the non-blank characters
// after the last blank, erased on both displays. A run too long to carry (over 25 characters) is
// split, carrying only its last character: the row keeps the rest.
std::string cutWordBeforeCursor(Board& b);

}  // namespace orva
