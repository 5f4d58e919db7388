#pragma once
#include <string>

namespace orva {

// Numbers as the board writes them: list items carry a leading blank (or "-") and a trailing blank;
// numbers turned into text carry the leading blank only.
std::string numberItem(long long n);   // " 5 ", "-5 "
std::string numberText(long long n);   // " 5", "-5"
// Digits zero-filled to a fixed width, as in file names: zeroFilled(12, 5) is "00012".
std::string zeroFilled(int n, int digits);

}  // namespace orva
