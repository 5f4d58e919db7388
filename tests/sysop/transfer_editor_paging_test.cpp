/*
 * Checks how the editor steps through a section's catalogue, shows records and changes sections.
 * Keys are queued one per prompt and played by edit(); the record numbers read back from the
 * screen then tell which path was taken. Two pieces of state decide the outcome: the current
 * section, kept on the board, and the current record, which does not exist at the start and is
 * lost when the section changes. Commands that need a record either refuse or turn to the find
 * when there is none.
 */
#include <gtest/gtest.h>

#include "sysop/transfer_editor_fixture.h"

namespace orva {
namespace {

using testing::catalogued;

// Replaces the starter's two records with five, so that first, last and neighbouring records can
// be told apart when the numbers wrap.
void fiveRecords(TransferEditorSession& t) {
  t.catalogue(1, {catalogued("ONE.ZIP", "1", "First file"), catalogued("TWO.ZIP", "2", "Second file"),
                  catalogued("THREE.ZIP", "3", "Third file"), catalogued("FOUR.ZIP", "4", "Fourth file"),
                  catalogued("FIVE.ZIP", "5", "Fifth file")});
}

TEST(TransferEditorPaging, NextAndPreviousWrapAroundTheCatalogue) {
  const struct {
    const char* keys;
    std::vector<int> shown;
  } cases[] = {
      {"N", {1}},                // no current record: the first
      {"O", {5}},                // no current record: the last
      {"P", {5}},
      {"\rNN", {1, 2, 3}},       // ENTER is next too
      {"NP", {1, 5}},            // before the first: the last
      {"PN", {5, 1}},            // past the last: the first
      {"NNO", {1, 2, 2}},        // O shows the current record again
      {"NNLO", {1, 2, 2}},       // the listing leaves the current record as it was
  };
  for (const auto& c : cases) {
    // A fresh session for every row, because the sequences count on starting without a current
    // record.
    TransferEditorSession t;
    fiveRecords(t);
    t.commands(c.keys);
    t.quit();
    t.edit();
    EXPECT_EQ(t.shownNumbers(), c.shown) << c.keys;
  }
}

TEST(TransferEditorPaging, ARecordIsShownLineByLineUnderItsSection) {
  TransferEditorSession t;
  // From no current record the first "N" goes to 1 and the second to 2.
  t.commands("NN");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("\r\n\r\nGeneral Files Section - Xferfile # 2\r\n\r\n"
                            "File Name  : RULES.TXT\r\n"
                            "File Size  : 113\r\n"
                            "Upload Date: 12-01-26\r\n"
                            "Uploaded By: System Operator\r\n"
                            "Downloads  : 0\r\n"
                            "Description: The house rules, short and plain\r\n"),
            std::string::npos)
      << t.caller();
}

TEST(TransferEditorPaging, AnEmptyCatalogueShowsRecordOneAsMissing) {
  TransferEditorSession t;
  t.catalogue(1, {});
  t.commands("NOP");
  t.quit();
  t.edit();
  // All three keys settle on number 1, although no such record exists.
  EXPECT_EQ(t.shownNumbers(), (std::vector<int>{1, 1, 1}));
  // The message is spelled here as the editor prints it, so the odd spelling must stay.
  EXPECT_EQ(t.count(t.caller(), "General Files Section - Xferfile # 1\r\n\r\nNon existant xferfile.\r\n"), 3);
  // Paging through an empty catalogue may not write a record into it.
  EXPECT_EQ(t.catalogueBytes(1), "");
}

TEST(TransferEditorPaging, ADeletedRecordIsShownAsBlanks) {
  TransferEditorSession t;
  std::string blank;
  for (int i = 0; i < 6; ++i) blank += " \r\n";
  // NULs fill the record to its full length, so that overwriting record 1 leaves record 2 where it
  // was.
  blank.resize(transferRecordLength, '\0');
  t.b.files().writeAt(transferFilePath(t.b, 1), 0, blank);
  t.commands("N");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("File Name  :  \r\nFile Size  :  \r\n"), std::string::npos) << t.caller();
}

// Another section has other records: after the change there is no current record.
TEST(TransferEditorPaging, ChangingTheSectionLeavesNoCurrentRecord) {
  const struct {
    const char* change;
    const char* section;   // the section's name at the prompt afterwards
  } cases[] = {{"+", "Utilities"}, {"-", "General Files"}, {"S", "Text & Documents"}};
  for (const auto& c : cases) {
    TransferEditorSession t;
    // "-" needs a section before the current one, so this case starts in B and ends in A. The
    // std::string makes this a comparison of text, not of pointers.
    if (c.change == std::string("-")) t.b.transfer.currentSection = 2;
    // Makes a record current first; otherwise losing it would prove nothing.
    t.commands("N");
    t.commands(c.change);
    if (c.change == std::string("S")) t.when("Select Transfer Section: ", "C");
    // "D" refuses without a current record, while "E" starts a find, which the empty name then
    // ends.
    t.commands("DE");
    t.when("Enter Filename: ", "\r");
    t.quit();
    t.edit();
    // The searched prompt carries the new section's name, so this also shows that the section did
    // change.
    const std::string after = t.seenAfterLast(std::string("XFILE EDITOR [") + c.section + "]: D");
    EXPECT_NE(after.find("D\r\n\r\nYou must first find & display an xferfile.\r\n"), std::string::npos)
        << c.change << t.caller();
    EXPECT_NE(after.find("E\r\n\r\nFind & Display Xferfile\r\n\r\nEnter Filename: "), std::string::npos) << c.change;
  }
}

TEST(TransferEditorPaging, TheSectionIsChosenFirstWhenNoneIsCurrent) {
  TransferEditorSession t;
  // Section 0 means none is current; the editor must ask for one before its first prompt.
  t.b.transfer.currentSection = 0;
  t.when("Select Transfer Section: ", "B");
  t.commands("N");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("Select Transfer Section: B\r\n"), std::string::npos) << t.caller();
  EXPECT_NE(t.caller().find(" mins] XFILE EDITOR [Utilities]: N"), std::string::npos);
  EXPECT_NE(t.caller().find("File Name  : CRLF.TXT\r\n"), std::string::npos);
}

TEST(TransferEditorPaging, HelpUnknownKeysAndTheWayOut) {
  TransferEditorSession t;
  t.commands("?K");
  // "M" leaves the editor as "Q" does, so quit() is not queued.
  t.when("]: ", "M");
  t.edit();
  EXPECT_NE(t.caller().find("Invalid command. Press ? for help menu."), std::string::npos) << t.caller();
  // One prompt each for "?", "K" and "M".
  EXPECT_EQ(t.count(t.caller(), "XFILE EDITOR [General Files]: "), 3);
  // The help text comes from the board's XEM file; its second line stands for the whole.
  EXPECT_NE(t.caller().find(t.file("XEM").lines()[1]), std::string::npos);
}

}  // namespace
}  // namespace orva
