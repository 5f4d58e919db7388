#pragma once
#include <string_view>

namespace orva {

// Code page 437 as Unicode text (UTF-8), the glyphs the PC's screen shows for every byte, including
// the pictures it shows for the control bytes when they stand in a cell.
std::string_view cp437ToUtf8(unsigned char byte);

}  // namespace orva
