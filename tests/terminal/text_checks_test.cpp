/*
 * Holds two text helpers to tables of examples: capitaliseWords, which rewrites its argument in
 * place, and forbiddenChars, which returns a set of characters for a ForbiddenSet. Neither needs a
 * board.
 */
#include <gtest/gtest.h>

#include <string>

#include "terminal/forbidden_chars.h"
#include "terminal/input.h"

namespace orva {
namespace {

TEST(CapitaliseWords, RaisesWordStartsAndLowersTheRest) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"ada lovelace", "Ada Lovelace"},
      {"ADA LOVELACE", "Ada Lovelace"},
      {"mCdONALD", "Mcdonald"},
      {"  two  blanks", "  Two  Blanks"},
      {"o'brien-smith", "O'brien-smith"},
      {"", ""},
      {"x", "X"},
      {"1st place", "1st Place"},
  };
  // Taken by copy, because capitaliseWords changes c.in. The apostrophe and the hyphen in
  // o'brien-smith start no new word.
  for (Case c : cases) {
    capitaliseWords(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

TEST(ForbiddenChars, SetTwoAddsBlankAndHashToSetOne) {
  EXPECT_EQ(forbiddenChars(ForbiddenSet::none), "");
  EXPECT_EQ(forbiddenChars(ForbiddenSet::names).size(), 28u);
  EXPECT_EQ(forbiddenChars(ForbiddenSet::words).size(), 30u);
  // These 28 characters are all different, so with the sizes above they fix the first set exactly;
  // blank and # make up the 30.
  for (char c : std::string("\\/,?*!@$%^&()+={}[]:;'<>|`~\"")) {
    EXPECT_NE(forbiddenChars(ForbiddenSet::names).find(c), std::string_view::npos) << c;
    EXPECT_NE(forbiddenChars(ForbiddenSet::words).find(c), std::string_view::npos) << c;
  }
  for (char c : std::string(" #")) {
    EXPECT_EQ(forbiddenChars(ForbiddenSet::names).find(c), std::string_view::npos) << c;
    EXPECT_NE(forbiddenChars(ForbiddenSet::words).find(c), std::string_view::npos) << c;
  }
  for (char c : std::string(".-_0aZ"))
    EXPECT_EQ(forbiddenChars(ForbiddenSet::words).find(c), std::string_view::npos) << c;
}

}  // namespace
}  // namespace orva
