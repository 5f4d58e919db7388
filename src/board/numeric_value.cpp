/*
 * Reads numbers in one forward pass that stops at the first character that does not fit;
 * wholeValue then rounds and limits that result.
 */
#include "board/numeric_value.h"

#include <climits>
#include <cmath>

namespace orva {

double numericValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
      value += (text[i] - '0') * scale;
  }
  return negative ? -value : value;
}

int wholeValue(std::string_view text) {
  const double rounded = std::round(numericValue(text));
  // Limits come before the cast because converting an out-of-range double to int is undefined.
  // Halves round away from zero: "-2.5" gives -3.
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

}  // namespace orva
