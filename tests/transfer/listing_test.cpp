#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/letter_case.h"
#include "terminal/output.h"
#include "transfer/list_files.h"
#include "transfer/transfer_commands.h"
#include "transfer/transfer_board.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the transfer board

// The column titles and the rule under them. Tests that compare a whole screen put this after the
// directory title, so a change to the listing's columns has to be made here too.
const std::string header =
    "#   Filename       Bytes  UL Date  DLs Description\r\n" + std::string(78, '-') + "\r\n";

// Widths are minimums: a short value is padded and a long one is never cut. In the second case the
// number fills more than its 4 places and the 13-letter name more than its 12, so they run
// together and push the later columns to the right. The description keeps its case here; the upper
// case in the listings below is added after this step.
TEST(ListingLine, Columns) {
  struct Case {
    const char* what;
    int number;
    TransferRecord record;
    std::string line;
  };
  const Case cases[] = {
      {"inside the columns", 7, file("GAME.ZIP", "3000", "04-02-94", "A game", "12"),
       "7   GAME.ZIP        3000  04-02-94  12 A game"},
      {"wider values whole", 12345, file("LONGNAME.ZIPX", "12345678", "04-02-94", "Big", "12345"),
       "12345LONGNAME.ZIPX12345678  04-02-9412345 Big"},
  };
  for (const Case& c : cases) EXPECT_EQ(listingLine(c.number, c.record), c.line) << c.what;
}

// With nothing to list, neither the directory title nor the column titles are printed, only the
// count, and the caller stays in the section.
TEST(Listing, AnEmptyCatalogueListsNothing) {
  TransferBoard s;
  s.board.transfer.currentSection = 1;
  listFilesCommand(s.board);
  EXPECT_EQ(s.callerText(), "\r\nTotal files: 0\r\n");
  EXPECT_EQ(s.board.transfer.currentSection, 1);
}

TEST(Listing, OneSectionWithItsHeaderAndDescriptionsInUpperCase) {
  TransferBoard s;
  s.catalogue(1, {file("GAME.ZIP", "3000", "04-02-94", "A game"), file("OLD.TXT", "9", "03-01-94", "gone"),
                  file("notes.txt", "120", "04-03-94", "Notes of the meeting", "5")});
  // Blanking record 2 takes it out of the listing but does not renumber the rest, so NOTES.TXT
  // keeps number 3 while the total says 2. Numbers shown to the caller are therefore places in the
  // catalogue, not a running count.
  blankTransferRecord(s.board, 1, 2, 10);
  s.board.transfer.currentSection = 1;
  listFilesCommand(s.board);
  EXPECT_EQ(s.callerText(),
            "\r\nDownload Directory - General Files Files - Section A\r\n\r\n" + header +
                "1   GAME.ZIP        3000  04-02-94   0 A GAME\r\n"
                "3   NOTES.TXT        120  04-03-94   5 NOTES OF THE MEETING\r\n"
                "\r\nTotal files: 2\r\n");
}

// The answered day itself is included: 940402 lists SAMEDAY.ZIP, dated 04-02-94, and 940403 does
// not. OLDER.ZIP, dated 04-01-94, is later than the default of 03-15-94, so its absence also shows
// that the typed date replaced the default.
TEST(Listing, NewFilesFromTheAnsweredDateOn) {
  struct Case {
    const char* answer;
    std::vector<std::string> listed;
    std::vector<std::string> notListed;
  };
  const Case cases[] = {
      {"940402\r", {"NEWER.ZIP", "SAMEDAY.ZIP"}, {"OLDER.ZIP"}},
      {"940403\r", {"NEWER.ZIP"}, {"SAMEDAY.ZIP", "OLDER.ZIP"}},
  };
  for (const Case& c : cases) {
    TransferBoard s;
    s.catalogue(1, {file("OLDER.ZIP", "1", "04-01-94", "x"), file("SAMEDAY.ZIP", "1", "04-02-94", "x"),
                    file("NEWER.ZIP", "1", "04-03-94", "x")});
    s.board.transfer.currentSection = 1;
    // The default is the caller's last call, 03-15-94; CTRL-X clears it for the typed answer.
    s.answer("Search from date (YYMMDD): 940315", std::string("\x18") + c.answer);
    newFilesCommand(s.board);
    const std::string shown = s.callerText();
    EXPECT_THAT(shown, HasSubstr("New Download Directory - General Files Files - Section A")) << c.answer;
    for (const std::string& name : c.listed) EXPECT_THAT(shown, HasSubstr(name)) << c.answer;
    for (const std::string& name : c.notListed) EXPECT_THAT(shown, Not(HasSubstr(name))) << c.answer;
    EXPECT_THAT(shown, HasSubstr("\r\nNew files: " + std::to_string(c.listed.size()) + "\r\n")) << c.answer;
  }
}

// Neither answer may lead to a listing: 94X contains a letter, and 9404 has only four of the six
// digits. The second answer stays queued until the same question ends the screen again.
TEST(Listing, NewFilesRefuseADateThatIsNotDigitsAndLeaveOnAShortOne) {
  TransferBoard s;
  s.catalogue(1, {file("A.ZIP", "1", "04-03-94", "x")});
  s.board.transfer.currentSection = 1;
  // A caller without a last call gets today, the clock's 04-02-94.
  s.board.user.currentRecord[userField::lastCallDate] = "";
  s.board.time.todayText = "04-02-94";
  // The literal is split after \x18 because a hex escape takes every hex digit that follows;
  // written as one string, the 94 would become part of the escape.
  s.answer("Search from date (YYMMDD): 940402", "\x18" "94X\r");
  s.answer("Search from date (YYMMDD): 940402", "\x18" "9404\r");
  newFilesCommand(s.board);
  EXPECT_THAT(s.callerText(), Not(HasSubstr("New files:")));
  EXPECT_THAT(s.callerText(), Not(HasSubstr("A.ZIP")));
}

// The search ignores case, as the typed zip finds names ending in .ZIP, and looks at the line as
// it is shown, upper-cased description included. A search without a match still prints its count
// of 0.
TEST(Listing, SearchFindsTheTextAnywhereInTheLine) {
  struct Case {
    const char* what;
    const char* text;
    int matches;
  };
  const Case cases[] = {
      {"ZIP finds the names ending in .ZIP", "zip\r", 2},
      {"a text only in the number column", "12\r", 1},
      {"a text in the upper-cased description", "MEETING\r", 1},
      {"no match", "NOTHERE\r", 0},
  };
  for (const Case& c : cases) {
    TransferBoard s;
    std::vector<TransferRecord> records{file("GAME.ZIP", "3", "04-02-94", "A game"),
                                        file("TOOLS.ZIP", "4", "04-02-94", "Tools"),
                                        file("NOTES.TXT", "5", "04-02-94", "Of the meeting")};
    // Fills the catalogue up to record 12 so that a two-digit number exists. These lines contain
    // neither ZIP nor MEETING, so they leave the counts of those cases alone.
    for (int n = 4; n <= 12; ++n) records.push_back(file("FILE" + std::to_string(n) + ".TXT", "7", "04-03-94", "x"));
    s.catalogue(1, records);
    s.board.transfer.currentSection = 1;
    s.answer("Search for: ", c.text);
    searchFilesCommand(s.board);
    EXPECT_THAT(s.callerText(), HasSubstr("\r\nMatches found: " + std::to_string(c.matches) + "\r\n")) << c.what;
    EXPECT_EQ(s.board.transfer.listedCount, c.matches) << c.what;
  }
}

// The match is wrapped in bright yellow and the line goes on in bright cyan. Only the first
// occurrence is coloured: GAME in the description stays plain. The size keeps its column, so the
// colour codes must not be counted when the name is padded.
TEST(Listing, SearchHighlightsTheFoundText) {
  TransferBoard s;
  s.board.out.ansiOn = true;
  buildColours(s.board);
  s.catalogue(1, {file("GAME.ZIP", "3", "04-02-94", "A game")});
  s.board.transfer.currentSection = 1;
  s.answer("Search for: ", "game\r");
  searchFilesCommand(s.board);
  const std::string& y = colour(s.board, Colour::brightYellow);
  const std::string& c = colour(s.board, Colour::brightCyan);
  EXPECT_THAT(s.callerText(), HasSubstr("Search Download Directory - General Files Files - Section A"));
  EXPECT_THAT(s.callerText(), HasSubstr("1   " + y + "GAME" + c + ".ZIP           3  04-02-94   0 A GAME\r\n"));
}

// Section 0 stands for All. The listing visits A and D, adds both to one total (1 + 2 = 3) and
// leaves the caller at 0 again, although it passed through other sections on the way.
TEST(Listing, AllSectionsPassOverInaccessibleAndUnusedOnes) {
  TransferBoard s("ACD");
  s.board.user.effectiveTransferAccess = "AD";   // C is outside the access
  s.catalogue(1, {file("ONE.ZIP", "1", "04-02-94", "first")});
  s.catalogue(2, {file("HIDDEN.ZIP", "1", "04-02-94", "in a section named NA")});
  s.catalogue(3, {file("SECRET.ZIP", "1", "04-02-94", "outside the access")});
  s.catalogue(4, {file("TWO.ZIP", "1", "04-02-94", "second"), file("THREE.ZIP", "1", "04-02-94", "third")});
  s.board.transfer.currentSection = 0;
  s.board.transfer.allSectionsMode = true;
  listFilesCommand(s.board);
  const std::string shown = s.callerText();
  EXPECT_THAT(shown, HasSubstr("Download Directory - General Files Files - Section A"));
  // Each section brings its own title and column header, and numbering starts again at 1, since a
  // number is only meaningful within its section's catalogue.
  EXPECT_THAT(shown, HasSubstr("Download Directory - Games Files - Section D\r\n\r\n" + header +
                               "1   TWO.ZIP            1  04-02-94   0 SECOND\r\n"));
  for (const char* hidden : {"HIDDEN.ZIP", "SECRET.ZIP", "Section B", "Section C"})
    EXPECT_THAT(shown, Not(HasSubstr(hidden))) << hidden;
  EXPECT_THAT(shown, HasSubstr("\r\nTotal files: 3\r\n"));
  EXPECT_EQ(s.board.transfer.currentSection, 0);
}

// The header has to wait until a section has a first line to show; printed on entry, it would
// appear for A, whose only file is older than the accepted default of 03-15-94. One answer to the
// date question serves all the sections.
TEST(Listing, ASectionWithNothingListedShowsNoHeader) {
  TransferBoard s;
  s.catalogue(1, {file("OLD.ZIP", "1", "01-01-90", "old")});
  s.catalogue(4, {file("NEW.ZIP", "1", "04-05-94", "new")});
  s.board.transfer.allSectionsMode = true;
  s.answer("Search from date (YYMMDD): 940315", "\r");
  newFilesCommand(s.board);
  EXPECT_THAT(s.callerText(), Not(HasSubstr("Section A")));
  EXPECT_THAT(s.callerText(), HasSubstr("New Download Directory - Games Files - Section D"));
  EXPECT_THAT(s.callerText(), HasSubstr("\r\nNew files: 1\r\n"));
}

TEST(Listing, AnAbortStopsTheListingAndTheCountStillFollows) {
  TransferBoard s;
  std::vector<TransferRecord> records;
  for (int n = 1; n <= 30; ++n) records.push_back(file("F" + std::to_string(n) + ".ZIP", "1", "04-02-94", "x"));
  s.catalogue(1, records);
  s.catalogue(4, {file("LATER.ZIP", "1", "04-02-94", "x")});
  s.board.transfer.currentSection = 1;
  s.board.transfer.allSectionsMode = true;
  // The space is typed the moment the third file's line is the last thing on the screen. The
  // awaited text must be upper-cased, as the listing shows it, or it would never match and no key
  // would be pressed.
  s.answer(upperCased(listingLine(3, records[2])) + "\r\n", " ");
  listFilesCommand(s.board);
  const int listed = s.board.transfer.listedCount;
  // The bounds are loose because the test does not fix how many more lines appear before the key
  // is noticed. What must hold is that the count printed equals the lines listed and that section
  // D is not begun.
  EXPECT_GE(listed, 3);
  EXPECT_LT(listed, 30);
  EXPECT_THAT(s.callerText(), Not(HasSubstr("LATER.ZIP")));
  EXPECT_THAT(s.callerText(), HasSubstr("\r\nTotal files: " + std::to_string(listed) + "\r\n"));
  EXPECT_EQ(s.board.transfer.currentSection, 0) << "an all-sections listing ends at All, also when aborted";
}

// A space at the pause ends the listing, so the last 4 of the 20 files are not shown and the total
// counts only the 16 that were.
TEST(Listing, ThePagePauseStopsAfterAScreenful) {
  TransferBoard s;
  std::vector<TransferRecord> records;
  for (int n = 1; n <= 20; ++n) records.push_back(file("F" + std::to_string(n) + ".ZIP", "1", "04-02-94", "x"));
  s.catalogue(1, records);
  s.board.transfer.currentSection = 1;
  s.answer("More", " ");
  listFilesCommand(s.board);
  // The header counts 5 lines: 1 + 5 + 16 listed lines fill the page of 22.
  EXPECT_EQ(s.board.transfer.listedCount, 16);
  EXPECT_THAT(s.callerText(), HasSubstr("\r\nTotal files: 16\r\n"));
}

// A line's first letter is its section, and it is shown only if that letter is in the caller's
// access: with AC the B line drops out. The others keep the log's order and are printed unchanged,
// without the upper case of the file listings.
TEST(RecentUploads, OnlyTheCallersSectionsAreShown) {
  TransferBoard s;
  const std::string a = "A GAME.ZIP          3000 A game                                     04-02-94";
  const std::string b = "B HIDDEN.ZIP          10 Not for this caller                        04-02-94";
  const std::string c = "C NOTES.TXT          120 Notes                                      04-03-94";
  s.board.files().writeAll("UL.LOG", c + "\r\n" + b + "\r\n" + a + "\r\n");
  s.board.user.effectiveTransferAccess = "AC";
  showNewUploads(s.board);
  EXPECT_EQ(s.callerText(), "\r\n# Filename       Bytes Description" + std::string(32, ' ') + "UL Date\r\n" +
                                std::string(78, '-') + "\r\n\r\n" + c + "\r\n" + a + "\r\n");
}

// The 25 hidden lines are more than a page, so the pause comes although just one line is ever
// shown. Enter at the pause goes on, where a space would end a listing.
TEST(RecentUploads, HiddenLinesStillCountForThePagePause) {
  TransferBoard s;
  std::string log;
  for (int n = 1; n <= 25; ++n) log += "C HIDDEN" + std::to_string(n) + ".ZIP" + std::string(40, '.') + "\r\n";
  log += "A SHOWN.ZIP" + std::string(40, '.') + "\r\n";
  s.board.files().writeAll("UL.LOG", log);
  s.board.user.effectiveTransferAccess = "A";
  s.answer("More", "\r");
  showNewUploads(s.board);
  EXPECT_THAT(s.callerText(), HasSubstr("More"));
  EXPECT_THAT(s.callerText(), HasSubstr("A SHOWN.ZIP"));
  EXPECT_THAT(s.callerText(), Not(HasSubstr("HIDDEN")));
}

// No UL.LOG is written here. The heading is still printed, and the message takes the place of the
// lines.
TEST(RecentUploads, AMissingLogSaysSo) {
  TransferBoard s;
  showNewUploads(s.board);
  EXPECT_THAT(s.callerText(), HasSubstr(std::string(78, '-') + "\r\n\r\nNo new uploads found.\r\n"));
}

// A directory under the log's name makes the file exist but fail to read, which must not be taken
// for a missing log. The error goes to the local screen, and the caller is not told that there are
// no uploads.
TEST(RecentUploads, ALogThatCannotBeReadIsTheSysopsToMend) {
  TransferBoard s;
  s.board.files().makeDirectory("UL.LOG");
  showNewUploads(s.board);
  EXPECT_THAT(s.localText(), HasSubstr("Error: "));
  EXPECT_THAT(s.callerText(), Not(HasSubstr("Error: ")));
  EXPECT_THAT(s.callerText(), Not(HasSubstr("No new uploads found.")));
}

// The log's lines are printed as they stand, so the heading has to fit them: Username and its 13
// spaces make 21 characters, which is where the D of the sample line begins.
TEST(TransferLog, TheHeadingThenTheLog) {
  TransferBoard s;
  s.board.files().writeAll("XFER.LOG", "Ada Lovelace         D  1 GAME.ZIP\r\n");
  showTransferLog(s.board);
  EXPECT_THAT(s.callerText(), HasSubstr("\r\nUsername" + std::string(13, ' ') + "UD # Filename" + std::string(11, ' ') +
                                        "Time/Date       Protocol (CPS %)\r\n" + std::string(79, '-')));
  EXPECT_THAT(s.callerText(), HasSubstr("Ada Lovelace         D  1 GAME.ZIP\r\n"));
}

}  // namespace
}  // namespace orva
