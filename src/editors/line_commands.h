#pragma once

namespace orva {
struct Board;

// The LINE EDITOR commands that change or show the text; each returns to the prompt. A bad line
// number ends any of them without a word.
void deleteLines(Board& b);        // D
void searchAndReplace(Board& b);   // E
void insertLines(Board& b);        // I
void listNumbered(Board& b);       // L
void showUnnumbered(Board& b);     // P
void rewriteLine(Board& b);        // R

}  // namespace orva
