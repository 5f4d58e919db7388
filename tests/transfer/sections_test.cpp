/*
 * Checks which transfer sections a caller can reach, and how the board steps through, lists and
 * selects them. Sections are numbered 1 to 26 for A to Z, with 0 for All. Unless a test gives
 * another access, the caller may enter A, C and D, and B is configured but named NA, so most cases
 * turn on B being passed over.
 */
#include "transfer/sections.h"

#include <gtest/gtest.h>

#include "board/board.h"
#include "transfer/transfer_board.h"

namespace orva {
namespace {

using SectionBoard = testing::TransferBoard;

// Stepping moves to the nearest available section in its direction and stays put when there is
// none. It does not wrap round, and going back from A does not lead to All.
TEST(Sections, StepToTheNextAndPreviousAvailableSection) {
  struct Case {
    const char* what;
    int from;
    void (*step)(Board&);
    int to;
  };
  const Case cases[] = {
      {"next from A passes over B, named NA", 1, nextSection, 3},
      {"next from C", 3, nextSection, 4},
      {"next from D: no later section", 4, nextSection, 4},
      {"next from All finds the first", 0, nextSection, 1},
      {"next from Z", 26, nextSection, 26},
      {"previous from C passes over B", 3, previousSection, 1},
      {"previous from A", 1, previousSection, 1},
      {"previous from All", 0, previousSection, 0},
  };
  for (const Case& c : cases) {
    SectionBoard s;
    s.board.transfer.currentSection = c.from;
    c.step(s.board);
    EXPECT_EQ(s.board.transfer.currentSection, c.to) << c.what;
  }
  // Two unavailable sections in a row, B for its name and C for the access, must both be skipped
  // in one step.
  SectionBoard withoutC("ABD");
  withoutC.board.transfer.currentSection = 1;
  nextSection(withoutC.board);
  EXPECT_EQ(withoutC.board.transfer.currentSection, 4) << "a section outside the access is passed over";
  previousSection(withoutC.board);
  EXPECT_EQ(withoutC.board.transfer.currentSection, 1);
  EXPECT_EQ(withoutC.callerText(), "") << "stepping prints nothing";
}

TEST(Sections, AvailableMeansInTheAccessAndInUse) {
  SectionBoard s("ABCZ");
  // Z is in the access but its configuration entry is emptied, so the access letter alone is not
  // enough.
  s.board.config.transferSections[26] = {};
  EXPECT_TRUE(sectionAvailable(s.board, 1));
  EXPECT_FALSE(sectionAvailable(s.board, 2)) << "named NA";
  EXPECT_TRUE(sectionAvailable(s.board, 3));
  EXPECT_FALSE(sectionAvailable(s.board, 4)) << "not in the access";
  EXPECT_FALSE(sectionAvailable(s.board, 26)) << "not given by the configuration";
  EXPECT_FALSE(sectionAvailable(s.board, 0));
  EXPECT_EQ(sectionName(s.board, 0), "All");
}

// Cells are filled from left to right without a gap for B, so C moves up beside A. The All choice
// takes the next free cell: beside D with three sections, on a row of its own with two.
TEST(Sections, ListsTheCallersSectionsInTwoColumns) {
  SectionBoard s("ABCD");
  listAvailableSections(s.board);
  EXPECT_EQ(s.callerText(),
            "\r\n"
            "[A] General Files                 [C] Text & Documents\r\n"
            "[D] Games\r\n");

  SectionBoard offered("ABCD");
  offered.board.transfer.allChoiceOffered = true;
  listAvailableSections(offered.board);
  EXPECT_EQ(offered.callerText(),
            "\r\n"
            "[A] General Files                 [C] Text & Documents\r\n"
            "[D] Games                         [!] All Transfer Sections\r\n");

  SectionBoard two("AC");
  two.board.transfer.allChoiceOffered = true;
  listAvailableSections(two.board);
  EXPECT_EQ(two.callerText(),
            "\r\n"
            "[A] General Files                 [C] Text & Documents\r\n"
            "[!] All Transfer Sections\r\n");
}

// The access is empty, so whatever appears comes from the configuration alone. B is still left
// out, because NA marks a section as not in use.
TEST(Sections, TheSysopsListShowsEverySectionInUseWhateverTheAccess) {
  SectionBoard s("");
  listAllSections(s.board);
  EXPECT_EQ(s.callerText(),
            "\r\n"
            "[A] General Files                 [C] Text & Documents\r\n"
            "[D] Games\r\n\r\n");
}

TEST(Sections, SelectionTakesOnlyAValidChoice) {
  SectionBoard s("ABC");
  // All five keys wait for the same prompt and are typed one at a time as it returns. The
  // lower-case c comes last because it is accepted as C and ends the selection.
  for (const char* key : {"B", "D", "!", "?", "c"}) s.answer("Select Transfer Section: ", key);
  selectSection(s.board);
  EXPECT_EQ(s.board.transfer.currentSection, 3);
  const std::string invalid = "Invalid command. Press ? for help menu.";
  std::size_t count = 0;
  for (std::size_t at = s.callerText().find(invalid); at != std::string::npos;
       at = s.callerText().find(invalid, at + 1))
    ++count;
  EXPECT_EQ(count, 3u) << "B is NA, D outside the access, ! not offered";
  EXPECT_NE(s.callerText().find("[A] General Files"), std::string::npos) << "? lists the sections";
  EXPECT_NE(s.callerText().find("Select Transfer Section: "), std::string::npos);

  // Once offered, the ! that was refused above selects All, which sets both the section number 0
  // and the all-sections mode.
  SectionBoard all;
  all.board.transfer.currentSection = 3;
  all.board.transfer.allChoiceOffered = true;
  all.answer("Select Transfer Section: ", "!");
  selectSection(all.board);
  EXPECT_EQ(all.board.transfer.currentSection, 0);
  EXPECT_TRUE(all.board.transfer.allSectionsMode);
}

}  // namespace
}  // namespace orva
