#include "platform/linux/screen_painter.h"

#include "platform/linux/cp437.h"

namespace orva {

namespace {
// PC colour bits (blue 1, green 2, red 4) to the ANSI colour number.
constexpr int ansiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool sameLook(const ScreenCell& a, const ScreenCell& b) { return a.attr == b.attr && a.blink == b.blink; }

std::string cursorTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}
}  // namespace

std::string ScreenPainter::sgrFor(const ScreenCell& cell) {
  int fg = cell.attr & 7;
  bool bright = cell.attr & 8;
  int bg = (cell.attr >> 4) & 7;
  std::string sgr = "\x1b[0;";
  if (cell.blink) sgr += "5;";
  sgr += std::to_string((bright ? 90 : 30) + ansiColour[fg]) + ";" + std::to_string(40 + ansiColour[bg]) + "m";
  return sgr;
}

std::string ScreenPainter::paint(const ScreenGrid& grid) {
  std::string out;
  int atRow = valid_ ? cursorRow_ : 0, atColumn = valid_ ? cursorColumn_ : 0;  // 0: not known
  bool haveLook = false;
  ScreenCell look;
  for (int r = 1; r <= ScreenGrid::rows; ++r) {
    for (int c = 1; c <= ScreenGrid::columns; ++c) {
      const ScreenCell& cell = grid.cell(r, c);
      ScreenCell& shown = shown_[(r - 1) * ScreenGrid::columns + (c - 1)];
      if (valid_ && shown.ch == cell.ch && sameLook(shown, cell)) continue;
      if (atRow != r || atColumn != c) out += cursorTo(r, c);
      if (!haveLook || !sameLook(look, cell)) {
        out += sgrFor(cell);
        look = cell;
        haveLook = true;
      }
      out += cp437ToUtf8(cell.ch);
      shown = cell;
      atRow = r;
      atColumn = c + 1;
      if (atColumn > ScreenGrid::columns) atRow = 0;  // terminals differ at the right margin
    }
  }
  valid_ = true;
  if (atRow != grid.cursorRow() || atColumn != grid.cursorColumn()) out += cursorTo(grid.cursorRow(), grid.cursorColumn());
  cursorRow_ = grid.cursorRow();
  cursorColumn_ = grid.cursorColumn();
  return out;
}

}  // namespace orva
