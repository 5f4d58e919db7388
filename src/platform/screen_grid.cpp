#include "platform/screen_grid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace orva {

namespace {
// ANSI colour numbers run black, red, green, yellow, blue, magenta, cyan, white; the PC's attribute
// bits run black, blue, green, cyan, red, magenta, brown, white.
constexpr int pcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr std::size_t longestSequence = 64;  // a runaway sequence is dropped, not grown forever
}  // namespace

ScreenGrid::ScreenGrid() { clear(); }

void ScreenGrid::clear() {
  erase(1, 1, rows, columns);
  row_ = 1;
  column_ = 1;
}

ScreenCell ScreenGrid::cell(int row, int column) const {
  if (row < 1 || row > rows || column < 1 || column > columns) throw std::out_of_range("screen cell");
  const Row& r = rowAt(row);
  const auto c = static_cast<std::size_t>(column - 1);
  return ScreenCell{r.ch[c], static_cast<std::uint8_t>(r.look[c] & ~blinking), (r.look[c] & blinking) != 0};
}

std::string ScreenGrid::rowText(int row) const {
  std::string text;
  for (int c = 1; c <= columns; ++c) text += static_cast<char>(cell(row, c).ch);
  return text;
}

namespace {
constexpr std::array<bool, 256> controls = [] {
  std::array<bool, 256> table{};
  for (unsigned char ch : {27, 13, 10, 8, 9, 7, 0, 12}) table[ch] = true;
  return table;
}();
bool isControl(unsigned char ch) { return controls[ch]; }
}  // namespace

bool isScreenControl(unsigned char ch) { return isControl(ch); }

namespace {

// How many of the bytes up front hold no control byte. Every control byte is below 0x20, so the bytes
// are passed over eight at a time up to the first one below it.
std::size_t textRun(const char* bytes, std::size_t size) {
  constexpr std::uint64_t ones = 0x0101010101010101, highBits = 0x8080808080808080;
  std::size_t n = 0;
  for (; n + 8 <= size; n += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + n, 8);
    // No flag comes before the first byte below 0x20 (later ones may be false): the bytes from the
    // first flag on are looked at one by one.
    if (const std::uint64_t below = (word - 0x20 * ones) & ~word & highBits) {
      const int first = std::endian::native == std::endian::little ? std::countr_zero(below) : std::countl_zero(below);
      n += static_cast<std::size_t>(first) / 8;
      break;
    }
  }
  while (n < size && !isControl(static_cast<unsigned char>(bytes[n]))) ++n;
  return n;
}
}  // namespace

void ScreenGrid::feed(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    auto ch = static_cast<unsigned char>(bytes[at]);
    // Text short of the row's last column goes straight into the row: most of what is shown is text.
    if (state_ == State::Text && !isControl(ch) && column_ < columns) {
      const auto from = static_cast<std::size_t>(column_ - 1);
      const std::size_t count = textRun(bytes.data() + at, std::min(bytes.size() - at, columns - 1 - from));
      Row& row = rowAt(row_);
      std::memcpy(row.ch.data() + from, bytes.data() + at, count);
      std::memset(row.look.data() + from, attr_ | (blink_ ? blinking : 0), count);
      column_ += static_cast<int>(count);
      at += count - 1;
      continue;
    }
    switch (state_) {
      case State::Escape:
        if (ch == '[') {
          state_ = State::Csi;
          params_.clear();
        } else {
          state_ = State::Text;  // ANSI.SYS knows only ESC [; anything else is dropped with the ESC
        }
        continue;
      case State::Csi:
        if (ch >= 0x40 && ch <= 0x7E) {
          state_ = State::Text;
          runSequence(static_cast<char>(ch));
          continue;
        }
        if (ch >= 0x20 && ch <= 0x3F && params_.size() < longestSequence) {
          params_ += static_cast<char>(ch);
          continue;
        }
        state_ = State::Text;  // broken sequence: drop it and take this byte as text
        break;
      case State::Text:
        break;
    }
    switch (ch) {
      case 27: state_ = State::Escape; break;
      case 13: column_ = 1; break;
      case 10: lineFeed(); break;
      case 8: column_ = std::max(1, column_ - 1); break;
      case 9:  // DOS writes a tab to the console as blanks up to the next multiple of 8
        do put(' ');
        while ((column_ - 1) % 8 != 0);
        break;
      case 7: ++bells_; break;
      case 0:
      case 12: break;  // the local console shows neither the NUL padding nor the form feed
      default: put(ch);
    }
  }
}

void ScreenGrid::blank(Row& row, std::size_t from, std::size_t count) {
  std::memset(row.ch.data() + from, ' ', count);
  std::memset(row.look.data() + from, attr_, count);
}

void ScreenGrid::put(unsigned char ch) {
  Row& row = rowAt(row_);
  const auto at = static_cast<std::size_t>(column_ - 1);
  row.ch[at] = ch;
  row.look[at] = attr_ | (blink_ ? blinking : 0);
  if (column_ == columns && !wrap_) return;
  if (++column_ > columns) {
    column_ = 1;
    lineFeed();
  }
}

void ScreenGrid::lineFeed() {
  if (row_ < rows) {
    ++row_;
    return;
  }
  ++scrolled_;
  top_ = (top_ + 1) % rows;
  blank(rowAt(rows), 0, columns);
}

void ScreenGrid::erase(int fromRow, int fromColumn, int toRow, int toColumn) {
  for (int r = fromRow; r <= toRow; ++r) {
    const int first = r == fromRow ? fromColumn : 1;
    const int last = r == toRow ? toColumn : columns;
    if (last < first) continue;
    blank(rowAt(r), static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
  }
}

int ScreenGrid::param(std::size_t index, int fallback) const {
  return index < args_.size() && args_[index] >= 0 ? args_[index] : fallback;
}

void ScreenGrid::runSequence(char final) {
  // ANSI.SYS's mode 7 (ESC [ = 7 h / l, also in the DEC form with "?") turns line wrap on and off;
  // other modes mean nothing to a text screen.
  if (!params_.empty() && (params_[0] == '=' || params_[0] == '?')) {
    if (params_.substr(1) == "7" && (final == 'h' || final == 'l')) wrap_ = final == 'h';
    return;
  }
  if (!params_.empty() && (params_[0] < '0' || params_[0] > ';')) return;
  args_.clear();
  int value = -1;
  for (char c : params_) {
    if (c == ';') {
      args_.push_back(value);
      value = -1;
    } else if (c >= '0' && c <= '9') {
      value = std::min(9999, (value < 0 ? 0 : value * 10) + (c - '0'));
    }
  }
  args_.push_back(value);
  int n = std::max(1, param(0, 1));
  switch (final) {
    case 'H':
    case 'f':
      row_ = std::clamp(param(0, 1), 1, rows);
      column_ = std::clamp(param(1, 1), 1, columns);
      break;
    case 'A': row_ = std::max(1, row_ - n); break;
    case 'B': row_ = std::min(rows, row_ + n); break;
    case 'C': column_ = std::min(columns, column_ + n); break;
    case 'D': column_ = std::max(1, column_ - n); break;
    case 's':
      savedRow_ = row_;
      savedColumn_ = column_;
      break;
    case 'u':
      row_ = savedRow_;
      column_ = savedColumn_;
      break;
    case 'J':
      switch (param(0, 0)) {
        case 0: erase(row_, column_, rows, columns); break;
        case 1: erase(1, 1, row_, column_); break;
        case 2: clear(); break;  // as ANSI.SYS does, the cursor goes home too
      }
      break;
    case 'K':
      switch (param(0, 0)) {
        case 0: erase(row_, column_, row_, columns); break;
        case 1: erase(row_, 1, row_, column_); break;
        case 2: erase(row_, 1, row_, columns); break;
      }
      break;
    case 'm': applySgr(); break;
    default: break;
  }
}

void ScreenGrid::applySgr() {
  for (std::size_t i = 0; i < args_.size(); ++i) {
    int p = param(i, 0);
    if (p == 0) {
      foreground_ = 7;
      background_ = 0;
      bright_ = reverse_ = blink_ = false;
    } else if (p == 1) {
      bright_ = true;
    } else if (p == 5) {
      blink_ = true;
    } else if (p == 7) {
      reverse_ = true;
    } else if (p >= 30 && p <= 37) {
      foreground_ = pcColour[p - 30];
    } else if (p >= 40 && p <= 47) {
      background_ = pcColour[p - 40];
    }
  }
  int fg = reverse_ ? background_ : foreground_;
  int bg = reverse_ ? foreground_ : background_;
  attr_ = static_cast<std::uint8_t>(bg << 4 | (bright_ ? 8 : 0) | fg);
}

}  // namespace orva
