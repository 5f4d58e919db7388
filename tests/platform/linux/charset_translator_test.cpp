#include "platform/linux/charset_translator.h"

#include <iconv.h>

#include <string>

#include <gtest/gtest.h>

namespace orva {
namespace {

std::string toCaller(std::string_view cp437) {
  std::string out;
  CharsetTranslator::toCaller(cp437, out);
  return out;
}

std::string fromCaller(std::string_view utf8) {
  CharsetTranslator t;
  std::string out;
  t.fromCaller(utf8, out);
  return out;
}

// glibc's own table of code page 437, made apart from ours, for the bytes from 128 up.
std::string iconvGlyph(unsigned char byte) {
  iconv_t cd = ::iconv_open("UTF-8", "CP437");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "?";
  char in[1] = {static_cast<char>(byte)}, out[8];
  char* inAt = in;
  char* outAt = out;
  std::size_t inLeft = 1, outLeft = sizeof out;
  const bool ok = ::iconv(cd, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1);
  ::iconv_close(cd);
  return ok ? std::string(out, outAt) : "?";
}

// Below 128 the PC shows pictures where the published mapping has control codes; the bytes the board
// uses as controls stay controls.
const char* const lowGlyphs[32] = {"\0",     "\u263A", "\u263B", "\u2665", "\u2666", "\u2663", "\u2660", "\a",
                                   "\b",     "\t",     "\n",     "\u2642", "\f",     "\r",     "\u266B", "\u263C",
                                   "\u25BA", "\u25C4", "\u2195", "\u203C", "\u00B6", "\u00A7", "\u25AC", "\u21A8",
                                   "\u2191", "\u2193", "\u2192", "\x1b",   "\u221F", "\u2194", "\u25B2", "\u25BC"};

TEST(CharsetTranslator, EveryByteInTextBothWays) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const std::string board(1, static_cast<char>(byte));
    std::string expected;
    if (b < 32) expected = b == 0 ? std::string(1, '\0') : lowGlyphs[b];
    else if (b < 127) expected = board;
    else if (b == 127) expected = "\u2302";
    else expected = iconvGlyph(byte);
    // The byte between two letters, as it stands in a line of text.
    EXPECT_EQ(toCaller("a" + board + "z"), "a" + expected + "z") << "byte " << b;
    // Typed back: the board's own byte from 128 up and for ASCII; a picture of a control is no key.
    const bool typable = b >= 128 || expected == board;
    EXPECT_EQ(fromCaller("a" + expected + "z"), "a" + (typable ? board : "?") + "z") << "byte " << b;
  }
}

TEST(CharsetTranslator, AnsiSequencesAndControlsPassWhole) {
  struct Case {
    std::string board, caller;
  };
  for (const Case& c : {Case{" \x1b[0;1;34m\xc9\xcd\xcd\xbb\r\n", " \x1b[0;1;34m\u2554\u2550\u2550\u2557\r\n"},
                        Case{"\x1b[2J\x1b[1;1H\x1b[K\x1b[s\x1b[u\x1b[=7h\x1b[?7l", "\x1b[2J\x1b[1;1H\x1b[K\x1b[s\x1b[u\x1b[=7h\x1b[?7l"},
                        Case{"\r\n\f" + std::string(10, '\0'), "\r\n\f" + std::string(10, '\0')},
                        Case{"\a\b \b\t|", "\a\b \b\t|"},
                        Case{"\x1b[1;33m\x10 Yes\x1b[0m", "\x1b[1;33m\u25BA Yes\x1b[0m"}}) {
    EXPECT_EQ(toCaller(c.board), c.caller);
  }
  // Cursor keys and the like come back untouched.
  EXPECT_EQ(fromCaller("\x1b[A\x1b[D\x1bOP\r\x7f\x08\x03"), "\x1b[A\x1b[D\x1bOP\r\x7f\x08\x03");
}

TEST(CharsetTranslator, SplitAnywhereGivesTheSameBytes) {
  const std::string board = "\x1b[0;1;34m\xc9\xcd\xbb\x1b[0;1;33m Caf\x82 \xb0\xb1\xb2\r\n";
  const std::string whole = toCaller(board);
  for (std::size_t cut = 0; cut <= board.size(); ++cut)
    EXPECT_EQ(toCaller(board.substr(0, cut)) + toCaller(board.substr(cut)), whole) << cut;

  const std::string typed = "Caf\u00e9 \u2554\u2550\u2557 \u00bd\u03c0 \U0001F600!";
  const std::string expected = "Caf\x82 \xc9\xcd\xbb \xab\xe3 ?!";
  ASSERT_EQ(fromCaller(typed), expected);
  for (std::size_t cut = 0; cut <= typed.size(); ++cut) {
    CharsetTranslator t;
    std::string out;
    t.fromCaller(typed.substr(0, cut), out);
    t.fromCaller(typed.substr(cut), out);
    EXPECT_EQ(out, expected) << cut;
  }
  // One byte a read, as a slow line brings them.
  CharsetTranslator t;
  std::string out;
  for (char c : typed) t.fromCaller(std::string_view(&c, 1), out);
  EXPECT_EQ(out, expected);
}

TEST(CharsetTranslator, WhatCodePage437LacksOrIsNoUtf8BecomesAQuestionMark) {
  struct Case {
    std::string typed, board;
  };
  for (const Case& c : {Case{"\u20ac5", "?5"},                  // the euro sign
                        Case{"\u65e5\u672c", "??"},             // CJK
                        Case{"\U0001F600", "?"},                // beyond the BMP
                        Case{"\xc2\x80\xc2\x9f", "??"},         // C1 controls
                        Case{"e\u0301", "e?"},                  // a combining accent
                        Case{"\xa9", "?"},                      // a continuation byte alone
                        Case{"\xc3" "A", "?A"},                 // a sequence broken by ASCII
                        Case{"\xc3\xc3\xa9", "?\x82"},          // broken by a new start
                        Case{"\xc0\xaf", "??"},                 // overlong
                        Case{"\xe0\x80\x80", "???"},            // overlong, three bytes
                        Case{"\xed\xa0\x80", "???"},            // a surrogate
                        Case{"\xf4\x90\x80\x80", "????"},       // past U+10FFFF
                        Case{"\xf5\xff\xfe", "???"}}) {         // never in UTF-8
    EXPECT_EQ(fromCaller(c.typed), c.board) << c.typed;
  }
  // A sequence cut off when the line changes hands is forgotten, not joined to what comes next.
  CharsetTranslator t;
  std::string out;
  t.fromCaller("\xc3", out);
  t.reset();
  t.fromCaller("\xa9x", out);
  EXPECT_EQ(out, "?x");
}

}  // namespace
}  // namespace orva
