#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sysop_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers
using ::testing::HasSubstr;
using ::testing::Not;

// "Z" from the sysop menu: the section first, then the editor's prompt; its "X" offers the section's
// directory to list, and "Q" goes back to the sysop menu.
TEST(TransferEditorCall, ZOpensTheEditorAndXListsTheSectionsDirectory) {
  SimCall call{"starter-board"};
  sysopAtKeyboard(call);
  call.when(sysopPrompt).type("Z");
  call.when("Select Transfer Section: ").type("C");
  call.when("XFILE EDITOR [Text & Documents]: ").type("X");
  call.when("Enter filespec: ").type("\r");
  call.when("XFILE EDITOR [Text & Documents]: ").type("Q");
  call.when(sysopPrompt).type("Z");
  call.when("XFILE EDITOR [Text & Documents]: ").type("M");
  sysopLeaves(call);
  runAll(call);
  const std::string shown = withoutStatusLine(call);
  EXPECT_THAT(shown, HasSubstr("Enter filespec: FILES\\C\\*.*"));
  EXPECT_THAT(after(shown, "Enter filespec: "), HasSubstr("GLOSSARY.TXT"));
  EXPECT_THAT(after(shown, "Enter filespec: "), Not(HasSubstr("WELCOME.TXT")));
  // The section chosen the first time is still current the second.
  EXPECT_EQ(shown.find("Select Transfer Section: "), shown.rfind("Select Transfer Section: "));
}

}  // namespace
}  // namespace orva
