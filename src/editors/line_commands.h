#pragma once

namespace orva {
struct Board;
struct EditSession;

// The LINE EDITOR commands that change or show the text; each returns to the prompt. A bad line
// number ends any of them without a word.
void deleteLines(Board& b, EditSession& s);        // D
void searchAndReplace(Board& b, EditSession& s);   // E
void insertLines(Board& b, EditSession& s);        // I
void listNumbered(Board& b, EditSession& s);       // L
void showUnnumbered(Board& b, EditSession& s);     // P
void rewriteLine(Board& b, EditSession& s);        // R

}  // namespace orva
