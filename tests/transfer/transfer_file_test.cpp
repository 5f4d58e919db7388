/*
 * Checks the catalogue file that holds a section's transfer records, both through the record
 * functions and as raw bytes. Records have a fixed size of 128 bytes and are addressed by numbers
 * from 1, so a record's place in the file follows from its number. The tests therefore guard the
 * file's layout: writing or blanking one record must not move another.
 */
#include "transfer/transfer_file.h"

#include <gtest/gtest.h>

#include "support/sim_board.h"

namespace orva {
namespace {

const TransferRecord first{"GAME.ZIP", "3000", "04-02-94", "Ada Lovelace", "2", "A game"};
const TransferRecord second{"NOTES.TXT", "120", "04-03-94", "System Operator", "0", "Notes"};

// The formatted result is dereferenced without a check, so pass only records whose fields fit.
std::string bytesOf(const TransferRecord& r) { return *formatTransferRecord(r); }

// Sets up section 1 and its directory but no catalogue file, so that each test begins with the
// file missing.
struct CatalogueBoard : SimBoard {
  CatalogueBoard() {
    board.config.transferSections[1] = {"General Files", "FILES\\A"};
    board.files().makeDirectory("FILES");
    board.files().makeDirectory("FILES\\A");
  }
  std::string catalogue() { return board.files().readAll("FILES\\A\\XFERFILE.DAT"); }
  void setCatalogue(const std::string& bytes) { board.files().writeAll("FILES\\A\\XFERFILE.DAT", bytes); }
};

TEST(TransferFile, AMissingCatalogueIsCreatedEmpty) {
  CatalogueBoard s;
  EXPECT_EQ(transferFilePath(s.board, 1), "FILES\\A\\XFERFILE.DAT");
  EXPECT_EQ(sectionFilePath(s.board, 1, "GAME.ZIP"), "FILES\\A\\GAME.ZIP");
  // Reading is what creates the file, so this has to come before the check that it exists.
  EXPECT_EQ(readTransferRecord(s.board, 1, 1), std::nullopt);
  EXPECT_TRUE(s.board.files().exists("FILES\\A\\XFERFILE.DAT"));
  EXPECT_EQ(recordCount(s.board, 1), 0);
  EXPECT_EQ(nextTransferRecordNumber(s.board, 1), 1);
}

TEST(TransferFile, RecordsAreAppendedByNumberAndReadBack) {
  CatalogueBoard s;
  ASSERT_TRUE(writeTransferRecord(s.board, 1, 1, first));
  ASSERT_TRUE(writeTransferRecord(s.board, 1, 2, second));
  EXPECT_EQ(s.catalogue(), bytesOf(first) + bytesOf(second));
  EXPECT_EQ(recordCount(s.board, 1), 2);
  EXPECT_EQ(readTransferRecord(s.board, 1, 2)->fileName, "NOTES.TXT");
  EXPECT_EQ(readTransferRecord(s.board, 1, 1)->description, "A game");
  // With two records the valid numbers are 1 and 2; anything outside gives no record rather than a
  // neighbour's bytes.
  for (int beyond : {-1, 0, 3}) EXPECT_EQ(readTransferRecord(s.board, 1, beyond), std::nullopt) << beyond;

  // A record rewritten in place (a download counted) leaves the others where they are.
  TransferRecord counted = first;
  counted.downloadCount = "3";
  ASSERT_TRUE(writeTransferRecord(s.board, 1, 1, counted));
  EXPECT_EQ(s.catalogue(), bytesOf(counted) + bytesOf(second));
}

// The file is 2 * 128 + 44 = 300 bytes long, which holds two whole records. Number 3 is thus still
// the next one, and writing it at byte 256 covers the 44 stray bytes completely.
TEST(TransferFile, APartialRecordAtTheEndIsNotCountedAndIsOverwrittenByTheNext) {
  CatalogueBoard s;
  s.setCatalogue(bytesOf(first) + bytesOf(second) + std::string(44, 'x'));
  EXPECT_EQ(recordCount(s.board, 1), 2);
  EXPECT_EQ(nextTransferRecordNumber(s.board, 1), 3);
  EXPECT_EQ(readTransferRecord(s.board, 1, 3), std::nullopt);
  const TransferRecord third{"NEW.ARJ", "5", "04-04-94", "Grace Hopper", "0", "New"};
  ASSERT_TRUE(writeTransferRecord(s.board, 1, 3, third));
  EXPECT_EQ(s.catalogue(), bytesOf(first) + bytesOf(second) + bytesOf(third));
}

// With one record in the file, only 1 (rewrite) and 2 (append) may be written; 3 would leave a
// hole. A record that is too long is refused for both, and a refusal leaves the file as it was.
TEST(TransferFile, RefusesRecordsThatDoNotFitAndNumbersPastTheNext) {
  CatalogueBoard s;
  ASSERT_TRUE(writeTransferRecord(s.board, 1, 1, first));
  TransferRecord tooLong = second;
  tooLong.description = std::string(100, 'D');
  EXPECT_FALSE(writeTransferRecord(s.board, 1, 2, tooLong));
  EXPECT_FALSE(writeTransferRecord(s.board, 1, 1, tooLong));
  EXPECT_FALSE(writeTransferRecord(s.board, 1, 3, second));
  EXPECT_FALSE(writeTransferRecord(s.board, 1, 0, second));
  EXPECT_EQ(s.catalogue(), bytesOf(first));
}

TEST(TransferFile, ADeletedRecordKeepsItsPlaceAndNumber) {
  CatalogueBoard s;
  ASSERT_TRUE(writeTransferRecord(s.board, 1, 1, first));
  ASSERT_TRUE(writeTransferRecord(s.board, 1, 2, second));
  // The second round blanks a record that is already blank, with another line count, and must give
  // the same result. The record stays readable but reports itself deleted, and the second record
  // still begins at byte 128.
  for (int lines : {10, 6}) {
    ASSERT_TRUE(blankTransferRecord(s.board, 1, 1, lines)) << lines;
    const std::optional<TransferRecord> gone = readTransferRecord(s.board, 1, 1);
    ASSERT_TRUE(gone) << lines;
    EXPECT_TRUE(gone->deleted()) << lines;
    EXPECT_EQ(gone->description, " ") << lines;
    EXPECT_EQ(recordCount(s.board, 1), 2) << lines;
    EXPECT_EQ(s.catalogue().substr(128), bytesOf(second)) << lines;
  }
  EXPECT_EQ(nextTransferRecordNumber(s.board, 1), 3);
}

// The scan returns the record's number, or 0 when nothing matches, which is free for this because
// numbering starts at 1. The catalogue ends with a second copy of the first record, so a scan that
// kept the last match would return 4 instead of 1.
TEST(TransferFile, AScanFindsTheFirstRecordThatMatches) {
  CatalogueBoard s;
  auto named = [](const char* name) { return [name](const TransferRecord& r) { return r.fileName == name; }; };
  EXPECT_EQ(findTransferRecord(s.board, 1, named("GAME.ZIP")), 0);
  const TransferRecord third{"NEW.ARJ", "5", "04-04-94", "Grace Hopper", "0", "New"};
  for (int n = 1; const TransferRecord& r : {first, second, third, first})
    ASSERT_TRUE(writeTransferRecord(s.board, 1, n++, r));
  ASSERT_TRUE(blankTransferRecord(s.board, 1, 2, 6));
  const struct {
    const char* what;
    std::function<bool(const TransferRecord&)> matches;
    int found;
  } cases[] = {
      {"the first of two", named("GAME.ZIP"), 1},
      {"a blanked record is scanned too", [](const TransferRecord& r) { return r.deleted(); }, 2},
      {"the blanked record's old name", named("NOTES.TXT"), 0},
      {"a later record", named("NEW.ARJ"), 3},
  };
  for (const auto& c : cases) EXPECT_EQ(findTransferRecord(s.board, 1, c.matches), c.found) << c.what;
  // Every record is looked at once, and the scan ends at the catalogue's end.
  int asked = 0;
  // The condition would first hold on a fifth call. With four records it never does, so the result
  // is 0 and the counter shows that the scan neither skipped a record, nor asked twice, nor ran
  // past the end.
  EXPECT_EQ(findTransferRecord(s.board, 1, [&](const TransferRecord&) { return ++asked > 4; }), 0);
  EXPECT_EQ(asked, 4);
}

}  // namespace
}  // namespace orva
