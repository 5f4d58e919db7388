#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sysop/directory_listing.h"
#include "sysop_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers
using ::testing::HasSubstr;
using ::testing::Not;

TEST(DirectoryListing, AcceptsOnlyADriveDirectoryAndPattern) {
  const struct {
    const char* filespec;
    bool accepted;
  } cases[] = {
      {"*.*", true},       {"C:\\BBS\\*.TXT", true}, {"MSG_?-1.DAT", true}, {"a1", true},
      {"*.*|RM", false},   {"*.* > X", false},      {"A<B", false},        {"A;B", false},
      {"$(X)", false},     {"'A'", false},          {"A/B", false},
  };
  for (const auto& c : cases) EXPECT_EQ(acceptedFilespec(c.filespec), c.accepted) << c.filespec;
}

// "*.*" the first time, the last filespec listed afterwards; a refused filespec runs nothing and is
// not remembered. The pattern reaches the lister unexpanded.
TEST(DirectoryListing, OffersStarDotStarThenTheLastFilespec) {
  SimCall call{"starter-board"};
  sysopAtKeyboard(call);
  call.when(sysopPrompt).type("D");
  call.when("Enter filespec: ").type("*.ans\r");
  call.when(sysopPrompt).type("D");
  call.when("Enter filespec: ").type("X|Y\r");
  call.when(sysopPrompt).type("D");
  call.when("Enter filespec: ").type("\r");
  sysopLeaves(call);
  runAll(call);
  // What each D showed, from its prompt to the menu's.
  const std::string shown = withoutStatusLine(call);
  std::vector<std::string> listings;
  for (std::size_t at = shown.find("Enter filespec: "); at != std::string::npos;
       at = shown.find("Enter filespec: ", at + 1))
    listings.push_back(shown.substr(at, shown.find(sysopPrompt, at) - at));
  ASSERT_EQ(listings.size(), 3u);
  EXPECT_TRUE(listings[0].starts_with("Enter filespec: *.*"));
  EXPECT_THAT(listings[0], HasSubstr("MM.ANS"));
  EXPECT_THAT(listings[0], Not(HasSubstr("ORVACFG.DAT")));
  EXPECT_TRUE(listings[1].starts_with("Enter filespec: *.ANS"));
  EXPECT_THAT(listings[1], Not(HasSubstr("Directory of")));
  // The refused filespec was not remembered.
  EXPECT_TRUE(listings[2].starts_with("Enter filespec: *.ANS"));
  EXPECT_THAT(listings[2], HasSubstr("MM.ANS"));
  EXPECT_FALSE(call.file("TEMP").exists());
}

}  // namespace
}  // namespace orva
