#include "records/numeric_value.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orva {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the leading blanks (tabs as well when the rule allows them) and the sign; leaves i at the digits.
bool readSign(std::string_view text, std::size_t& i, bool tabsAreBlanks) {
  while (i < text.size() && (text[i] == ' ' || (tabsAreBlanks && text[i] == '\t'))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) return text[i++] == '-';
  return false;
}

}  // namespace

double numericValue(std::string_view text) {
  std::size_t i = 0;
  const bool negative = readSign(text, i, true);
  double value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && isDigit(text[i]); ++i, scale /= 10) value += (text[i] - '0') * scale;
  }
  return negative ? -value : value;
}

int wholeValue(std::string_view text) {
  const double rounded = std::round(numericValue(text));
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

int sixteenBitValue(std::string_view text) { return std::clamp(wholeValue(text), -32768, 32767); }

int cappedSum(long long count, long long amount) {
  return static_cast<int>(std::clamp(count + amount, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

std::string countPlus(std::string_view count, long long amount) {
  return std::to_string(cappedSum(wholeValue(count), amount));
}

std::int16_t integerFieldValue(std::string_view text) {
  std::size_t i = 0;
  const bool negative = readSign(text, i, false);
  long value = 0;
  // Held just past the 16-bit range while reading, so that a long run of digits cannot overflow.
  for (; i < text.size() && isDigit(text[i]); ++i) value = std::min(value * 10 + (text[i] - '0'), 100000L);
  if (negative) value = -value;
  return static_cast<std::int16_t>(std::clamp(value, -32768L, 32767L));
}

}  // namespace orva
