// What of a caller's text reaches another caller's terminal.
#include "terminal/supplied_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace orva {
namespace {

TEST(SuppliedText, ArtKeepsColoursAndCursorMovesOnly) {
  struct Case {
    const char* what;
    std::string line, shown;
  };
  // A sequence that is not allowed goes as a whole, up to its final letter. In the key
  // redefinition the quote still belongs to the sequence and the D ends it, which is why "IR" and
  // the rest stay as plain text. Forty digits are too many even before an m that would otherwise
  // be a colour. Of the ZMODEM header just the control bytes go, which is enough to break it,
  // while \x8a stays as a graphic character.
  const Case cases[] = {
      {"plain text and code page 437 art", "Cool util \xdb\xb2\xb1 v1.0\tok", "Cool util \xdb\xb2\xb1 v1.0\tok"},
      {"colours", "\x1b[0;1;33mYellow\x1b[m", "\x1b[0;1;33mYellow\x1b[m"},
      {"cursor moves, position, erasing, save and restore",
       "\x1b[2J\x1b[H\x1b[10;20H\x1b[3A\x1b[2B\x1b[5C\x1b[D\x1b[K\x1b[s\x1b[u\x1b[1;1f",
       "\x1b[2J\x1b[H\x1b[10;20H\x1b[3A\x1b[2B\x1b[5C\x1b[D\x1b[K\x1b[s\x1b[u\x1b[1;1f"},
      {"a window title (OSC ended by BEL)", "a\x1b]0;pwned\x07" "b", "ab"},
      {"a clipboard write (OSC ended by ST)", "a\x1b]52;c;ZWNobyBoaQ==\x1b\\b", "ab"},
      {"an OSC the line ends inside", "a\x1b]2;title", "a"},
      {"a device status request", "a\x1b[6nb", "ab"},
      {"a device attributes request", "a\x1b[cb\x1b[>0cc", "abc"},
      {"a window report request", "a\x1b[21tb", "ab"},
      {"a private mode (hidden cursor)", "a\x1b[?25lb", "ab"},
      {"a key redefinition", "a\x1b[0;68;\"DIR\";13pb", "aIR\";13pb"},
      {"a scrolling region", "a\x1b[1;5rb", "ab"},
      {"a reset and other short escapes", "a\x1b" "cb\x1b" "7c\x1b(0d\x1b#8e", "abcde"},
      {"device control and application strings", "a\x1bPqdata\x1b\\b\x1b_apc\x1b\\c", "abc"},
      {"a sequence the line ends inside", "a\x1b[1;3", "a"},
      {"overlong parameters", "a\x1b[" + std::string(40, '1') + "mb", "ab"},
      {"an escape cut off by a control", "a\x1b[1\rb", "ab"},
      {"a lone escape", "a\x1b", "a"},
      {"the ZMODEM start header", "rz\r**\x18" "B00000000000000\r\x8a\x11", "rz**B00000000000000\x8a"},
      {"control characters", std::string("a\x00\x05\x07\x08\x0c\x0e\x0f\x7f" "b", 11), "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(suppliedArtLine(c.line), c.shown) << c.what;
}

// Whatever the bytes, what is left holds no control character but the tab, every escape opens a
// colour or cursor sequence that ends within the line, and a second pass changes nothing.
TEST(SuppliedText, NothingButArtSequencesSurviveAnyBytes) {
  // Escapes, brackets and semicolons are repeated so that sequences come up often. The length is
  // given because the text holds a NUL.
  const std::string alphabet = std::string("\x1b\x1b\x1b[[[]]P_^X\\;;0123456789?>mAHJnctpqr\x07\x18\x05\x0d\x00\x7f\x9b\xdb B", 47);
  // A fixed start makes each run try the same 5000 lines, so a failure can be repeated; the
  // unsigned arithmetic wraps round at 32 bits by definition.
  std::uint32_t state = 1987;
  for (int round = 0; round < 5000; ++round) {
    std::string line;
    // From 0 to 39 characters, so empty lines are tried as well.
    const int length = static_cast<int>(state % 40);
    for (int i = 0; i < length; ++i) {
      state = state * 1103515245u + 12345u;
      line += alphabet[(state >> 16) % alphabet.size()];
    }
    const std::string shown = suppliedArtLine(line);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const auto c = static_cast<unsigned char>(shown[i]);
      ASSERT_TRUE(c >= 0x20 || c == '\t' || c == 0x1b) << "a control character from " << ::testing::PrintToString(line);
      if (c != 0x1b) continue;
      // Starts behind the escape and its bracket and runs over digits and semicolons to the final
      // letter. It may already lie past the end, so the check below tests the bounds before it
      // reads.
      std::size_t end = i + 2;
      while (end < shown.size() && ((shown[end] >= '0' && shown[end] <= '9') || shown[end] == ';')) ++end;
      ASSERT_TRUE(i + 1 < shown.size() && shown[i + 1] == '[' && end < shown.size() &&
                  std::string_view("mABCDEFGHfJKsu").find(shown[end]) != std::string_view::npos)
          << "an escape that is no art sequence from " << ::testing::PrintToString(line);
    }
    // Taking a sequence out must not join the text on either side of it into a new one, which a
    // second pass would then remove.
    ASSERT_EQ(suppliedArtLine(shown), shown) << ::testing::PrintToString(line);
  }
}

// Stricter than art lines: each control character goes, the tab included, but what follows an
// escape stays as visible text, as "[2J" does. Bytes above \x7f are kept.
TEST(SuppliedText, TypedLinesHaveNoControlCharacters) {
  EXPECT_EQ(typedLine("Hello, \x84t\xe9 world"), "Hello, \x84t\xe9 world");
  EXPECT_EQ(typedLine("a\x1b[2Jb\x1b]0;x\x07" "c\t\x18" "B00\x7f"), "a[2Jb]0;xcB00");
}

}  // namespace
}  // namespace orva
