#pragma once
#include <string>
#include <string_view>

#include "terminal/output.h"

namespace orva {
struct Board;
struct EditBuffer;
struct EditSession;

// The screen editor's page: 20 text rows of 73 columns each on both displays. The local screen's
// cells are the working copy of the page being edited; the caller's terminal only follows it.
namespace screenPage {
constexpr int firstRow = 4, lastRow = 23;
constexpr int firstColumn = 5, lastTextColumn = 77, lastCursorColumn = 78;
constexpr int width = lastTextColumn - firstColumn + 1;   // 73
constexpr int rows = lastRow - firstRow + 1;               // 20
constexpr int pages = 5;
constexpr int maxLines = pages * rows;                     // 100
constexpr int menuRow = 25;
}  // namespace screenPage

// The editor's output to both displays: the colour shows locally whatever the caller's setting, and
// reaches the caller only with ANSI; cursor sequences always go to both.
void paint(Board& b, Colour c);
void moveCursor(Board& b, int row, int column);
int cursorRow(Board& b);      // where the local screen's cursor stands
int cursorColumn(Board& b);

// " 1: ", "20: ", "00: " for line 100: the last four characters of the number with its blanks.
std::string screenLineLabel(int n);

// The text of a row as the local screen holds it: columns 5 to 77 without trailing blanks.
std::string rowText(Board& b, int row);

// The frame with the draft's addressee and subject, the labels and the buffer's lines of the page (0
// to 4), the cursor at row 4, column 5.
void showPage(Board& b, const EditSession& s, int page);
// The page's rows as they stand on the local screen go into the buffer.
void storePage(Board& b, EditBuffer& buffer, int page);
// The key table, until any key.
void showEditorHelp(Board& b);

}  // namespace orva
