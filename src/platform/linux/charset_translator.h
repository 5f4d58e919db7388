#pragma once
#include <string>
#include <string_view>

namespace orva {

// The board speaks code page 437; a caller whose terminal reads and writes UTF-8 gets the board's
// bytes as the Unicode characters the local screen shows for them, and its typing comes back as
// code page 437. One translator serves one connection, whatever door it came through.
class CharsetTranslator {
 public:
  // The board's bytes for the caller, appended to out. The bytes the local screen acts on (NUL, BEL,
  // BS, TAB, LF, FF, CR, ESC) stay as they are; every other byte is a character, shown as its glyph.
  // Every byte of an ANSI sequence after ESC is printable ASCII, which is its own glyph, so a
  // sequence keeps its bytes whole however the writes split it, and this side needs no state.
  static void toCaller(std::string_view cp437, std::string& out);

  // What the caller typed, appended to out as code page 437. ASCII (keys, controls, cursor-key
  // sequences) passes as it is; a character code page 437 has (from 128 up) becomes its byte, any
  // other character or a malformed sequence becomes "?". A sequence cut off at the end of a read is
  // kept until the next one completes it.
  void fromCaller(std::string_view utf8, std::string& out);

  // Forgets a sequence cut off by a read (a program takes the line over, a new caller comes).
  void reset() { needed_ = 0; }

 private:
  void begin(char32_t bits, int continuations, unsigned char low, unsigned char high);

  char32_t codePoint_ = 0;
  int needed_ = 0;          // continuation bytes still to come
  unsigned char low_ = 0x80, high_ = 0xBF;   // the range the next continuation byte must be in
};

}  // namespace orva
