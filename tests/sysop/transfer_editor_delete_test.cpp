/*
 * Drives the transfer editor's D command through scripted sessions and compares the catalogue's
 * bytes and the section's files before and after. Deleting blanks the record where it stands, so
 * the records behind it keep their numbers, and a second question decides about the file on disk.
 * Each session queues its keys first; edit() then runs them, so expectations on the outcome come
 * after it. D works on the current record, which is why the tests find one before it, except where
 * its absence is the point.
 */
#include <gtest/gtest.h>

#include "sysop/transfer_editor_fixture.h"
#include "transfer/list_files.h"

namespace orva {
namespace {

// Ten lines of a single blank from the record's start.
std::string deletedRecordBytes() {
  // The ten lines take 30 bytes; the rest of the record is filled with zero bytes.
  std::string bytes;
  for (int i = 0; i < 10; ++i) bytes += " \r\n";
  bytes.resize(transferRecordLength, '\0');
  return bytes;
}

TEST(TransferEditorDelete, BlanksTheRecordInPlaceAndTheFileOnDiskWhenAsked) {
  const struct {
    const char* what;
    const char* answers;   // to the record's question, then the disk file's
    bool recordDeleted, fileDeleted;
  } cases[] = {
      {"both", "\r\r", true, true},
      {"the record only", "YN", true, false},
      {"the record only, abort", "\rA", true, false},
      {"neither", "N", false, false},
  };
  // A deletion changes the board's files, so each case starts with a session of its own.
  for (const auto& c : cases) {
    TransferEditorSession t;
    const std::string before = t.catalogueBytes(1);
    t.find("welcome");
    t.commands("D");
    t.when("'s Xferfile (Y/n)? ", std::string(1, c.answers[0]));
    // For "N" the second character is the string's closing zero: the disk question is not asked
    // once the record is kept, and a step for it would never be used up.
    if (c.answers[1] != '\0') t.when("'s diskfile (Y/n)? ", std::string(1, c.answers[1]));
    t.commands("L");
    t.quit();
    t.edit();
    EXPECT_EQ(t.file("FILES\\A\\WELCOME.TXT").exists(), !c.fileDeleted) << c.what;
    // The count stays at 2 even after a deletion, because the record is blanked and not taken out.
    ASSERT_EQ(t.records(1), 2) << c.what;
    // The following record keeps its place and number.
    EXPECT_EQ(t.catalogueBytes(1).substr(transferRecordLength), before.substr(transferRecordLength)) << c.what;
    const std::string listing = t.seenAfterLast("Download Directory");
    // The first 20 characters of record 2's listing line are enough to show that it is still
    // listed under its number.
    EXPECT_NE(listing.find(listingLine(2, t.stored(1, 2)).substr(0, 20)), std::string::npos) << c.what;
    if (c.recordDeleted) {
      EXPECT_EQ(t.catalogueBytes(1).substr(0, transferRecordLength), deletedRecordBytes()) << c.what;
      EXPECT_NE(t.caller().find("\r\nDelete WELCOME.TXT's Xferfile (Y/n)? Yes\r\n\r\nDeleting Xferfile # 1\r\n\r\n"
                                "Delete WELCOME.TXT's diskfile (Y/n)? "),
                std::string::npos)
          << t.caller();
      EXPECT_EQ(listing.find("WELCOME"), std::string::npos) << c.what;
    } else {
      EXPECT_EQ(t.catalogueBytes(1), before) << c.what;
      EXPECT_EQ(t.caller().find("Deleting"), std::string::npos) << c.what;
    }
  }
}

// The fields stay in the editor after D, so saving an edit straight away brings the record back
// byte for byte. The addition is then offered number 3, the one after the last record, and not a
// freed number.
TEST(TransferEditorDelete, AnEditSavedAtOnceWritesTheFieldsBackAndAnAdditionAppends) {
  TransferEditorSession t;
  const std::string before = t.catalogueBytes(1);
  t.find("welcome");
  t.commands("D");
  t.when("'s Xferfile (Y/n)? ", "Y");
  t.when("'s diskfile (Y/n)? ", "N");
  t.commands("E");
  // This key skips the remaining questions: the next step is already the confirmation.
  t.when(t.label(1), "\x03");
  t.when("Correct (Y/n/abort)? ", "Y");
  t.commands("A");
  // ENTER at the empty first field gives the addition up, so the catalogue must still equal the
  // bytes taken at the start.
  t.when(t.label(1), "\r");
  t.quit();
  t.edit();
  EXPECT_EQ(t.catalogueBytes(1), before);
  EXPECT_NE(t.caller().find("Add File - General Files Section - Xferfile # 3"), std::string::npos) << t.caller();
}

TEST(TransferEditorDelete, ARecordDeletedAlreadyIsNotDeletedAgain) {
  TransferEditorSession t;
  t.find("welcome");
  t.commands("D");
  t.when("'s Xferfile (Y/n)? ", "Y");
  t.when("'s diskfile (Y/n)? ", "N");
  // P and N end on record 1 again, as the number in the message shows, so D meets a record that
  // was blanked earlier in the session.
  t.commands("PND");
  t.quit();
  t.edit();
  EXPECT_NE(t.seenAfterLast("]: D").find("D\r\n\r\nXferfile # 1 is deleted already.\r\n"), std::string::npos)
      << t.caller();
  EXPECT_EQ(t.count(t.caller(), "Deleting Xferfile"), 1);
  EXPECT_TRUE(t.file("FILES\\A\\WELCOME.TXT").exists());
}

// Only a record read from the catalogue: blanking a number past its end would make a record of it.
TEST(TransferEditorDelete, NeedsARecordOfTheCatalogue) {
  const struct {
    const char* what;
    const char* keys;
    bool empty;
  } cases[] = {
      {"no current record", "", false},
      {"an empty catalogue", "N", true},
      {"a name not found", "F", false},
  };
  for (const auto& c : cases) {
    TransferEditorSession t;
    if (c.empty) t.catalogue(1, {});
    const std::string before = t.catalogueBytes(1);
    t.commands(c.keys);
    // One side has to be a std::string, since comparing two character pointers would compare
    // addresses and not the text.
    if (c.keys == std::string("F")) t.when("Enter Filename: ", "nothing\r");
    t.commands("D");
    t.quit();
    t.edit();
    EXPECT_NE(t.caller().find("\r\nYou must first find & display an xferfile.\r\n"), std::string::npos) << c.what;
    EXPECT_EQ(t.caller().find("Deleting"), std::string::npos) << c.what;
    EXPECT_EQ(t.catalogueBytes(1), before) << c.what;
  }
}

// What is deleted is the record as stored: a cancelled edit's name must not lead to another file.
TEST(TransferEditorDelete, ACancelledEditsNameIsNotTheFileDeleted) {
  TransferEditorSession t;
  t.find("welcome");
  t.commands("E");
  // Eleven backspaces erase "WELCOME.TXT". The new name is that of record 2, whose file exists, so
  // a deletion by the edited name would really hit the wrong file.
  t.when(t.label(1), "\b\b\b\b\b\b\b\b\b\b\bRULES.TXT\r");
  t.when(t.label(2), "\b\b\b\r");   // erased: the edit is cancelled
  t.commands("D");
  t.when("'s Xferfile (Y/n)? ", "Y");
  t.when("'s diskfile (Y/n)? ", "Y");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("Delete WELCOME.TXT's diskfile"), std::string::npos) << t.caller();
  EXPECT_FALSE(t.file("FILES\\A\\WELCOME.TXT").exists());
  EXPECT_TRUE(t.file("FILES\\A\\RULES.TXT").exists());
  EXPECT_EQ(t.stored(1, 2).fileName, "RULES.TXT");
}

// A record may name the catalogue itself (the add takes any name): the catalogue stays.
TEST(TransferEditorDelete, TheCataloguesOwnNameDeletesOnlyTheRecord) {
  TransferEditorSession t;
  // Number 3 follows the starter catalogue's two records, so the record is appended.
  writeTransferRecord(t.b, 1, 3, testing::catalogued("XFERFILE.DAT", "384", "The catalogue"));
  t.find("xferfile");
  t.commands("D");
  t.when("'s Xferfile (Y/n)? ", "Y");
  t.when("'s diskfile (Y/n)? ", "Y");
  t.quit();
  t.edit();
  // The disk question is still asked and answered Yes; the refusal comes only after it.
  EXPECT_NE(t.caller().find("diskfile (Y/n)? Yes\r\nXFERFILE.DAT names no file of the section.\r\n"), std::string::npos)
      << t.caller();
  ASSERT_EQ(t.records(1), 3);
  EXPECT_TRUE(t.stored(1, 3).deleted());
  // Record 1 can still be read, so the catalogue file itself was left in place.
  EXPECT_EQ(t.stored(1, 1).fileName, "WELCOME.TXT");
}

TEST(TransferEditorDelete, AFileMissingOnDiskIsSaidSo) {
  TransferEditorSession t;
  // The file goes before the editor starts, while its record stays in the catalogue.
  t.b.files().remove("FILES\\A\\WELCOME.TXT");
  t.find("welcome");
  t.commands("D");
  t.when("'s Xferfile (Y/n)? ", "Y");
  t.when("'s diskfile (Y/n)? ", "Y");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("diskfile (Y/n)? Yes\r\nWELCOME.TXT is not in the section's directory.\r\n"),
            std::string::npos)
      << t.caller();
  // The record is blanked before the disk question is put, so a missing file does not bring it
  // back.
  EXPECT_TRUE(t.stored(1, 1).deleted());
}

}  // namespace
}  // namespace orva
