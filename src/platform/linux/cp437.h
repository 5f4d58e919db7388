#pragma once
#include <string_view>

namespace orva {

// Code page 437 as Unicode text (UTF-8), the glyphs the PC's screen shows for every byte, including
// the pictures it shows for the control bytes when they stand in a cell.
std::string_view cp437ToUtf8(unsigned char byte);

// The code page 437 byte (128 to 255) that shows a Unicode character, as typed on a UTF-8 terminal;
// -1 when the PC has no such character.
int cp437FromUnicode(char32_t codePoint);

}  // namespace orva
