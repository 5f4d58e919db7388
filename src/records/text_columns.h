#pragma once
#include <string>
#include <string_view>

namespace orva {

// Columns of listings and logs: the text filled with blanks to the width, on the right or on the
// left. A text wider than its columns is written whole, never cut.
std::string filledTo(const std::string& text, std::size_t width);
std::string rightAligned(const std::string& text, std::size_t width);
// The same onto the end of a line being built, which spares a listing a string for every column.
void appendFilledTo(std::string& line, std::string_view text, std::size_t width);
void appendRightAligned(std::string& line, std::string_view text, std::size_t width);

}  // namespace orva
