#include "records/letter_case.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// Only a to z change, whatever byte stands beside them and wherever in the text they fall (the text
// is taken eight bytes at a time, then one at a time for the rest).
TEST(LetterCase, OnlyAsciiLettersAreRaisedAtEveryPlace) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const char raised = byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 32) : c;
    for (std::size_t length : {1u, 7u, 8u, 9u, 17u}) {
      for (std::size_t at = 0; at < length; ++at) {
        for (const char neighbour : {'a', 'Z', '\xe1', '\x7f', '`', '{', '@'}) {
          std::string text(length, neighbour);
          text[at] = c;
          std::string expected = text;
          for (char& e : expected) e = e == c ? raised : (e >= 'a' && e <= 'z' ? static_cast<char>(e - 32) : e);
          ASSERT_EQ(upperCased(text), expected) << "byte " << byte << " at " << at << " of " << length;
        }
      }
    }
  }
  EXPECT_EQ(upperCased("Ada Lovelace's notes, page 12: engine.zip"), "ADA LOVELACE'S NOTES, PAGE 12: ENGINE.ZIP");
}

}  // namespace
}  // namespace orva
