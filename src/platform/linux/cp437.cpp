/*
 * Converts both ways between code page 437 bytes and Unicode from one glyph table. The byte value
 * is the index for output, and typed characters are found through a reverse map built from the
 * same table, so a changed glyph changes both directions.
 */
#include "platform/linux/cp437.h"

#include <array>
#include <map>

namespace orva {

namespace {
// Position is meaning: entry n must stay the glyph of byte n.
constexpr std::array<std::string_view, 256> glyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",
};
}  // namespace

// The view points into a string literal, so it stays valid for the whole run.
std::string_view cp437ToUtf8(unsigned char byte) { return glyphs[byte]; }

namespace {
// Does no validation and handles one to three bytes, enough for the glyphs above; a four-byte
// glyph would come back as its lead byte.
char32_t decodeUtf8(std::string_view text) {
  auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
  // "é" is C3 A9: 3 << 6 | 0x29 gives 0xE9.
  if (text.size() == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  if (text.size() == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  return b(0);
}
}  // namespace

int cp437FromUnicode(char32_t codePoint) {
  static const std::map<char32_t, int> bytes = [] {
    std::map<char32_t, int> table;
    // Starting at 0x80 leaves out ASCII and the control pictures, so U+263A (☺) yields -1 while
    // U+00E9 yields 0x82.
    for (int byte = 0x80; byte <= 0xFF; ++byte) table.emplace(decodeUtf8(glyphs[byte]), byte);
    return table;
  }();
  auto found = bytes.find(codePoint);
  return found == bytes.end() ? -1 : found->second;
}

}  // namespace orva
