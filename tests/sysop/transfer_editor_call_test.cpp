#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "sysop_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers
using ::testing::HasSubstr;
using ::testing::Not;

// "Z" from the sysop menu, section C, and ENTER at the filespec "X" offers.
void listSectionC(SimCall& call) {
  call.when(sysopPrompt).type("Z");
  call.when("Select Transfer Section: ").type("C");
  call.when("XFILE EDITOR [Text & Documents]: ").type("X");
  call.when("Enter filespec: ").type("\r");
  call.when("XFILE EDITOR [Text & Documents]: ").type("Q");
}

// "Z" from the sysop menu: the section first, then the editor's prompt; its "X" offers the section's
// directory to list, and "Q" goes back to the sysop menu.
TEST(TransferEditorCall, ZOpensTheEditorAndXListsTheSectionsDirectory) {
  SimCall call{"starter-board"};
  sysopAtKeyboard(call);
  listSectionC(call);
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

// A section directory configured as a Linux path is offered as the listing takes it: relative to the
// board when it lies inside it, else whole with "\" for "/", even past the 25 characters a typed
// filespec may have. Either way the listing runs.
TEST(TransferEditorCall, XOffersAnAbsoluteSectionDirectoryTheWayTheListingTakesIt) {
  struct Case {
    const char* what;
    bool outside;
  };
  for (const Case& c : {Case{"inside the board", false}, Case{"beside it", true}}) {
    SimCall call{"starter-board"};
    const std::filesystem::path home = call.directory();
    std::filesystem::path directory = home / "FILES" / "C";
    if (c.outside) {
      directory = home.parent_path() / (home.filename().string() + "-a-long-name-outside") / "text-section";
      std::filesystem::create_directories(directory);
      std::filesystem::copy_file(home / "FILES" / "C" / "GLOSSARY.TXT", directory / "GLOSSARY.TXT");
    }
    ASSERT_GT(directory.string().size(), 25u);
    setConfig(call, "Section C", "Text & Documents, " + directory.string());
    sysopAtKeyboard(call);
    listSectionC(call);
    sysopLeaves(call);
    runAll(call);
    std::string offered = directory.string();
    std::replace(offered.begin(), offered.end(), '/', '\\');
    if (!c.outside) offered = "FILES\\C";
    const std::string shown = withoutStatusLine(call);
    EXPECT_THAT(shown, HasSubstr("Enter filespec: " + offered + "\\*.*")) << c.what;
    EXPECT_THAT(after(shown, "Enter filespec: "), HasSubstr("GLOSSARY.TXT")) << c.what;
    if (c.outside) std::filesystem::remove_all(directory.parent_path());
  }
}

}  // namespace
}  // namespace orva
