#pragma once
#include <string_view>

namespace orva {

// The numeric value of a text as the board reads numbers out of texts: leading blanks skipped, then
// an optional sign, digits and one decimal point; whatever follows is ignored; 0 when there are no
// digits. " 2" and "2 rings" are 2, "COM2" is 0.
double numericValue(std::string_view text);

// The same, rounded to a whole number and held inside the int range.
int wholeValue(std::string_view text);

}  // namespace orva
