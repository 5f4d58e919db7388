/*
 * Checks cp437ToUtf8 on a sample of bytes from both halves of code page 437.
 */
#include "platform/linux/cp437.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

TEST(Cp437, GlyphsAsUnicode) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  // Bytes below 0x20 become the symbols a PC screen shows, so 0x1A is an arrow and not Ctrl-Z.
  // 0x00 gives a plain space, but 0xFF a no-break one.
  for (const Case& c : {Case{0x00, " "}, Case{0x01, "\u263A"}, Case{0x03, "\u2665"}, Case{0x0F, "\u263C"},
                        Case{0x10, "\u25BA"}, Case{0x1A, "\u2192"}, Case{0x1F, "\u25BC"}, Case{' ', " "},
                        Case{'A', "A"}, Case{'~', "~"}, Case{0x7F, "\u2302"}, Case{0x80, "\u00C7"},
                        Case{0x9B, "\u00A2"}, Case{0xB0, "\u2591"}, Case{0xB3, "\u2502"}, Case{0xC4, "\u2500"},
                        Case{0xC9, "\u2554"}, Case{0xCD, "\u2550"}, Case{0xDB, "\u2588"}, Case{0xE1, "\u00DF"},
                        Case{0xE3, "\u03C0"}, Case{0xF8, "\u00B0"}, Case{0xFE, "\u25A0"}, Case{0xFF, "\u00A0"}}) {
    EXPECT_EQ(cp437ToUtf8(c.byte), c.utf8) << int(c.byte);
  }
}

}  // namespace
}  // namespace orva
