#pragma once
#include <string>

namespace orva {

// Columns of listings and logs: the text filled with blanks to the width, on the right or on the
// left. A text wider than its columns is written whole, never cut.
std::string filledTo(const std::string& text, std::size_t width);
std::string rightAligned(const std::string& text, std::size_t width);

}  // namespace orva
