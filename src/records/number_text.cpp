/*
 * Turns numbers into text, either with a sign column or zero-filled.
 */
#include "records/number_text.h"

#include <cstdio>

namespace orva {

std::string numberItem(long long n) { return numberText(n) + " "; }

std::string numberText(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

std::string zeroFilled(int n, int digits) {
  char text[24];
  // The width is a minimum that counts a minus sign: zeroFilled(1234, 3) is "1234", zeroFilled(-5,
  // 3) is "-05".
  std::snprintf(text, sizeof text, "%0*d", digits, n);
  return text;
}

}  // namespace orva
