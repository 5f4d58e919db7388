#include "platform/linux/screen_painter.h"

#include "platform/linux/cp437.h"

namespace orva {

namespace {
// PC colour bits (blue 1, green 2, red 4) to the ANSI colour number.
constexpr int ansiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool sameLook(const ScreenCell& a, const ScreenCell& b) { return a.attr == b.attr && a.blink == b.blink; }

// No grid cell has this attribute (the background has three bits): such a cell is always painted.
constexpr ScreenCell unknownCell{' ', 0xFF, false};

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

// The terminal scrolls the rows itself (within rows 1 to 25, whatever its height), so a text running
// up the screen costs one new row per line instead of a whole screen.
std::string ScreenPainter::scrollUp(std::uint64_t lines) {
  constexpr int rows = ScreenGrid::rows, columns = ScreenGrid::columns;
  std::string out = "\x1b[1;" + std::to_string(rows) + "r\x1b[0m" + cursorTo(rows, 1) + std::string(lines, '\n');
  auto shift = static_cast<std::ptrdiff_t>(lines) * columns;
  std::move(shown_.begin() + shift, shown_.end(), shown_.begin());
  std::fill(shown_.end() - shift, shown_.end(), unknownCell);
  return out;
}

std::string ScreenPainter::paint(const ScreenGrid& grid) {
  std::string out;
  std::uint64_t scrolled = grid.linesScrolled() - scrolledSeen_;
  scrolledSeen_ = grid.linesScrolled();
  if (valid_ && scrolled >= static_cast<std::uint64_t>(ScreenGrid::rows)) valid_ = false;
  // Without line wrap the last cell of a row (and of the screen) is written like any other: terminals
  // differ in what a wrap does there, none in this.
  if (!valid_) out += "\x1b[?7l";
  bool cursorKnown = valid_;
  if (valid_ && scrolled > 0) {
    out += scrollUp(scrolled);
    cursorKnown = false;
  }
  int atRow = cursorKnown ? cursorRow_ : 0, atColumn = cursorKnown ? cursorColumn_ : 0;  // 0: not known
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
