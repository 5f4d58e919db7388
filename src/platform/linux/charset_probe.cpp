#include "platform/linux/charset_probe.h"

namespace orva {

namespace {

constexpr char escape = '\x1b';
constexpr int longestNumber = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

enum class Shape { none, start, whole };

// ESC [ row ; column R, as far as it has come.
Shape reportShape(std::string_view text, int& row, int& column) {
  std::size_t at = 0;
  auto number = [&](int& value) {
    value = 0;
    int digits = 0;
    for (; at < text.size() && isDigit(text[at]) && digits < longestNumber; ++at, ++digits) value = value * 10 + (text[at] - '0');
    return digits;
  };
  if (text[at++] != escape) return Shape::none;
  if (at == text.size()) return Shape::start;
  if (text[at++] != '[') return Shape::none;
  const int rowDigits = number(row);
  if (at == text.size()) return Shape::start;
  if (rowDigits == 0 || text[at++] != ';') return Shape::none;
  const int columnDigits = number(column);
  if (at == text.size()) return Shape::start;
  if (columnDigits == 0 || text[at++] != 'R' || at != text.size()) return Shape::none;
  return Shape::whole;
}

}  // namespace

void CharsetProbe::start(double now, std::string& out) {
  started_ = now;
  out += question;
}

void CharsetProbe::take(std::string_view bytes, double now, std::string& rest) {
  if (!held_.empty() && !reportOwed(now)) {
    rest += held_;
    held_.clear();
  }
  for (const char byte : bytes) takeByte(byte, now, rest);
}

// Bytes that turn out not to be a report go on as typed, the first of them at once and the others
// looked at again (one of them may start a report).
void CharsetProbe::takeByte(char byte, double now, std::string& rest) {
  if (held_.empty()) {
    if (byte == escape && reportOwed(now)) held_ += byte;
    else rest += byte;
    return;
  }
  held_ += byte;
  int row = 0, column = 0;
  switch (reportShape(held_, row, column)) {
    case Shape::start:
      return;
    case Shape::whole:
      rows_[reports_] = row;
      columns_[reports_] = column;
      ++reports_;
      held_.clear();
      return;
    case Shape::none: {
      const std::string again = std::move(held_);
      held_.clear();
      rest += again.front();
      for (std::size_t i = 1; i < again.size(); ++i) takeByte(again[i], now, rest);
      return;
    }
  }
}

std::optional<Charset> CharsetProbe::verdict() const {
  if (!answered() || rows_[0] != rows_[1]) return std::nullopt;
  const int moved = columns_[1] - columns_[0];
  if (moved == 0 || moved == 1) return Charset::utf8;
  if (moved == 3) return Charset::cp437;
  return std::nullopt;
}

// Backspaces and blanks work on any terminal, and touch nothing but what the probe printed.
void CharsetProbe::erase(std::string& out) const {
  const int moved = columns_[1] - columns_[0];
  if (answered() && rows_[0] == rows_[1] && moved >= 0 && moved <= static_cast<int>(question.size())) {
    const auto n = static_cast<std::size_t>(moved);
    out.append(n, '\b').append(n, ' ').append(n, '\b');
    return;
  }
  out.append("\r").append(question.size(), ' ').append("\r");
}

}  // namespace orva
