#pragma once
#include <string>
#include <string_view>

#include "records/number_text.h"   // numberText and its kin, which most printing uses

namespace orva {
struct Board;

// Everything the board says goes to the local screen and, unless localOnly, to the caller.
void printText(Board& b, std::string_view s);
void printLine(Board& b, std::string_view s);
void printLocal(Board& b, std::string_view s);   // local screen only
void beep(Board& b);                              // local speaker when localOnly, else BEL to the caller
// Takes back the last count characters shown: each erased on the local screen, backspaced over on
// the caller's.
void eraseBack(Board& b, std::size_t count);
int centreColumn(std::string_view text);
std::string centred(std::string_view text);   // the text after its centreColumn blanks
// The entries of the colour table, by their number: bright colours on black at 0 to 7, the same hues
// in normal intensity at 10 to 17; the last digit is the ANSI colour number. 8 and 9 stay empty.
enum class Colour {
  brightBlack = 0,
  brightRed = 1,
  brightGreen = 2,
  brightYellow = 3,
  brightBlue = 4,
  brightMagenta = 5,
  brightCyan = 6,
  brightWhite = 7,
  black = 10,
  red = 11,
  green = 12,
  yellow = 13,
  blue = 14,
  magenta = 15,
  cyan = 16,
  white = 17,
};
void buildColours(Board& b);
const std::string& colour(const Board& b, Colour c);   // empty without ANSI
std::string ansiColour(Colour c);                       // the sequence itself, whatever the caller's setting
void buildHeaderLabels(Board& b);
void drawBar(Board& b);
void drawStatusLine(Board& b);
void drawClock(Board& b);
void clearScreen(Board& b);

// A rule of count line characters (dividerChar: "-", or the box-drawing character with colour on).
std::string dividerLine(const Board& b, int count);

}  // namespace orva
