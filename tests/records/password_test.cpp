/*
 * Checks passwords against the two forms a stored line can have, a salted hash or clear text.
 * isPasswordHash tells the forms apart, and passwordMatches compares by the rule of each.
 */
#include "records/password.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

TEST(Password, HashIsSaltedYescryptAndChecksOnlyTheSamePassword) {
  std::string first = hashPassword("SECRET");
  std::string second = hashPassword("SECRET");
  // rfind at position 0 tests for the prefix, which names yescrypt in a crypt string.
  EXPECT_EQ(first.rfind("$y$", 0), 0u) << first;
  EXPECT_NE(first, second);  // a fresh salt each time
  EXPECT_EQ(first.find("SECRET"), std::string::npos);
  EXPECT_TRUE(isPasswordHash(first));
  EXPECT_TRUE(passwordMatches(first, "SECRET"));
  EXPECT_TRUE(passwordMatches(second, "SECRET"));
  // Against a hash the typed case counts, so callers must pass the same case that was hashed.
  EXPECT_FALSE(passwordMatches(first, "secret"));
  EXPECT_FALSE(passwordMatches(first, "SECRET2"));
  EXPECT_FALSE(passwordMatches(first, ""));
}

TEST(Password, ClearLinesOfOlderFilesAreComparedUpperCased) {
  struct Case {
    const char* stored;
    const char* typed;
    bool isHash, matches;
  };
  const Case cases[] = {
      {"SECRET", "SECRET", false, true},
      {"secret", "SECRET", false, true},
      {"SECRET", "SECRE", false, false},
      {"", "", false, true},
      {"$ONE", "$ONE", false, true},            // one "$" is no crypt form
      {"$6$salt$notreally", "X", true, false},  // crypt form with a hash that does not match
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isPasswordHash(c.stored), c.isHash) << c.stored;
    EXPECT_EQ(passwordMatches(c.stored, c.typed), c.matches) << c.stored << " / " << c.typed;
  }
}

}  // namespace
}  // namespace orva
