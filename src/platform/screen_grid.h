#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// The local console's 80 x 25 text screen: every byte the board writes to the console is fed through
// an ANSI X3.64 interpreter into these cells. The full-screen editor reads its page back from here.
struct ScreenCell {
  unsigned char ch = ' ';     // code page 437 byte
  std::uint8_t attr = 0x07;   // PC attribute: background << 4 | bright << 3 | foreground
  bool blink = false;
};

// The bytes the screen acts on rather than shows: NUL, BEL, BS, TAB, LF, FF, CR and ESC. Every other
// byte, the other control codes included, is a character with a glyph of its own.
bool isScreenControl(unsigned char ch);

class ScreenGrid {
 public:
  static constexpr int columns = 80;
  static constexpr int rows = 25;

  ScreenGrid();
  void feed(std::string_view bytes);   // interpret bytes: text, CR, LF, BS, TAB, BEL, ESC [ sequences
  void clear();                        // blank cells in the current colour, cursor home

  ScreenCell cell(int row, int column) const;         // 1-based, as ANSI counts
  std::string rowText(int row) const;                 // the 80 characters of a row (CP437 bytes)
  int cursorRow() const { return row_; }              // 1-based
  int cursorColumn() const { return column_; }        // 1-based
  int bellCount() const { return bells_; }
  // How many times the screen has moved up a row, so a terminal showing it can scroll as well.
  std::uint64_t linesScrolled() const { return scrolled_; }

 private:
  // A row's characters lie together and so do their looks: the attribute, with blinking in the top
  // bit, which no attribute uses. A run of text is then two block copies.
  struct Row {
    std::array<unsigned char, columns> ch;
    std::array<std::uint8_t, columns> look;
  };
  static constexpr std::uint8_t blinking = 0x80;

  void put(unsigned char ch);
  void blank(Row& row, std::size_t from, std::size_t count);   // from 0-based, in the current colour
  void lineFeed();
  void runSequence(char final);
  void applySgr();
  void erase(int fromRow, int fromColumn, int toRow, int toColumn);
  int param(std::size_t index, int fallback) const;
  Row& rowAt(int row) { return cells_[static_cast<std::size_t>((top_ + row - 1) % rows)]; }
  const Row& rowAt(int row) const { return cells_[static_cast<std::size_t>((top_ + row - 1) % rows)]; }

  // A ring of rows: scrolling moves where the top row is, not the cells.
  std::array<Row, rows> cells_{};
  int top_ = 0;
  int row_ = 1, column_ = 1;
  int savedRow_ = 1, savedColumn_ = 1;
  std::uint8_t attr_ = 0x07;           // what new text is written in, derived from the SGR state
  bool blink_ = false;
  int foreground_ = 7, background_ = 0;
  bool bright_ = false, reverse_ = false;
  int bells_ = 0;
  std::uint64_t scrolled_ = 0;
  bool wrap_ = true;
  enum class State { Text, Escape, Csi } state_ = State::Text;
  std::string params_;
  std::vector<int> args_;              // parsed params_, -1 where a parameter was left out
};

}  // namespace orva
