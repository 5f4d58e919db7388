/*
 * Checks moving a file and its catalogue record from the current section to another one, and the
 * refusals that must leave everything as it was. Each test queues a find or a paging key, then "V"
 * and a section letter, runs the editor with edit(), and compares directories and catalogues on
 * both sides. A completed move does three things together: the file changes directory, the record
 * is appended to the target catalogue, and the old record is blanked in place. State used for
 * comparison is read before edit().
 */
#include <gtest/gtest.h>

#include "support/other_file_system.h"
#include "sysop/transfer_editor_fixture.h"

namespace orva {
namespace {

using testing::catalogued;

// Record 1 of section A as the starter board stores it. The move tests compare the whole record,
// so date, uploader and download count must travel unchanged too.
const TransferRecord welcome{"WELCOME.TXT", "136", "12-01-26", "System Operator", "0",
                             "Welcome to the board: what is where"};

// Six lines of a single blank from the record's start.
std::string movedRecordBytes() {
  std::string bytes;
  for (int i = 0; i < 6; ++i) bytes += " \r\n";
  // Six lines of three bytes make 18; NULs fill the rest, so the blanked record keeps its full
  // length and the records behind it keep their numbers.
  bytes.resize(transferRecordLength, '\0');
  return bytes;
}

// WELCOME.TXT (record 1 of section A) found, and moved to the section of the key.
void moveWelcome(TransferEditorSession& t, const std::string& key) {
  // "V" works on the current record, so the find has to come first.
  t.find("welcome");
  t.commands("V");
  t.when("Move file to which section: ", key);
}

TEST(TransferEditorMove, TheFileAndItsRecordGoToTheOtherSection) {
  TransferEditorSession t;
  const std::string content = t.file("FILES\\A\\WELCOME.TXT").bytes();
  // Everything behind record 1, which the move may not touch by a single byte.
  const std::string rules = t.catalogueBytes(1).substr(transferRecordLength);
  // The small letter is accepted and echoed as "C".
  moveWelcome(t, "c");
  t.commands("O");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("\r\nMove file to which section: C\r\n\r\nMoving WELCOME.TXT file:  Done.\r\n"),
            std::string::npos)
      << t.caller();
  // The record leaves section A's catalogue, blanked in place, and joins C's at its end.
  EXPECT_EQ(t.catalogueBytes(1), movedRecordBytes() + rules);
  ASSERT_EQ(t.records(3), 3);
  EXPECT_EQ(t.stored(3, 3), welcome);
  // The records already in section C keep their places; the new one goes behind them.
  EXPECT_EQ(t.stored(3, 1).fileName, "FAQ.TXT");
  // The file moves with it.
  EXPECT_FALSE(t.file("FILES\\A\\WELCOME.TXT").exists());
  EXPECT_EQ(t.file("FILES\\C\\WELCOME.TXT").bytes(), content);
  // Section A and its record 1, blanked, are current again.
  EXPECT_EQ(t.b.transfer.currentSection, 1);
  // The blanked name shows as a second blank after the colon: one belongs to the label, the other
  // is the stored field.
  EXPECT_NE(t.seenAfterLast("Xferfile # ").find("Xferfile # 1\r\n\r\nFile Name  :  \r\n"), std::string::npos);
}

TEST(TransferEditorMove, OntoAnotherFileSystemTheFileIsCopiedThenRemoved) {
  TransferEditorSession t;
  // The path is empty when the machine offers no second file system; the test is then skipped
  // rather than failed.
  testing::OtherFileSystemDirectory other(t.sim.directory.path());
  if (other.path().empty()) GTEST_SKIP() << "no second file system to move onto";
  // Index 4 is the section with letter D, which the starter board does not use. It gets a name and
  // a directory here, and both must exist before the editor runs.
  t.b.config.transferSections[4] = {"Games", other.path() + "\\GAMES"};
  t.b.files().makeDirectory(other.path() + "\\GAMES");
  const std::string content = t.file("FILES\\A\\WELCOME.TXT").bytes();
  moveWelcome(t, "D");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("Moving WELCOME.TXT file:  Done.\r\n"), std::string::npos) << t.caller();
  EXPECT_FALSE(t.file("FILES\\A\\WELCOME.TXT").exists());
  EXPECT_EQ(t.b.files().readAll(other.path() + "\\GAMES\\WELCOME.TXT"), content);
  // The new directory has no catalogue yet, so the moved record becomes its first.
  EXPECT_EQ(readTransferRecord(t.b, 4, 1), welcome);
  EXPECT_TRUE(t.stored(1, 1).deleted());
}

TEST(TransferEditorMove, QuestionMarkListsEverySectionInUse) {
  TransferEditorSession t;
  // With access to section A alone the caller still sees all three sections and can move the file
  // to B: the list and the choice follow the sections in use, not the caller's transfer access.
  t.b.user.effectiveTransferAccess = "A";
  // "?" prints the list and asks again, which is why a second answer is queued.
  moveWelcome(t, "?");
  t.when("Move file to which section: ", "B");
  t.quit();
  t.edit();
  // The list has two columns: "[A] General Files" is 17 characters, and 17 blanks fill the first
  // column to 34.
  EXPECT_NE(t.caller().find("Move file to which section: ?\r\n\r\n[A] General Files" + std::string(17, ' ') +
                            "[B] Utilities\r\n[C] Text & Documents\r\n\r\n\r\nMove file to which section: B"),
            std::string::npos)
      << t.caller();
  EXPECT_TRUE(t.file("FILES\\B\\WELCOME.TXT").exists());
}

// Each refusal comes before anything changes: both catalogues and both directories stay as they were.
TEST(TransferEditorMove, RefusedMovesChangeNothing) {
  const struct {
    const char* what;
    std::function<void(TransferEditorSession&)> prepare;
    std::string keys;       // before "V"
    std::string key;        // at the section question; empty: not asked
    std::string said;       // after the command's key
  } cases[] = {
      {"no current record", {}, "", "", "\r\n\r\nYou must first find & display an xferfile.\r\n"},
      {"a record deleted already",
       [](TransferEditorSession& t) { t.b.files().writeAt(transferFilePath(t.b, 1), 0, movedRecordBytes()); }, "N", "",
       "\r\n\r\nXferfile # 1 is deleted already.\r\n"},
      {"into its own section", {}, "N", "A", "Moving WELCOME.TXT file:  Not moved: it is in that section already.\r\n"},
      {"a section not in use", {}, "N", "D", "Move file to which section: D\r\n\r\n"},
      {"no section letter", {}, "N", "1", "Move file to which section: 1\r\n\r\n"},
      {"a file of that name there",
       [](TransferEditorSession& t) { t.b.files().writeAll("FILES\\C\\WELCOME.TXT", "another"); }, "N", "C",
       "Moving WELCOME.TXT file:  Not moved: Text & Documents Section has a WELCOME.TXT already.\r\n"},
      {"a record of that name there",
       [](TransferEditorSession& t) {
         // Section C has two records, so this adds a third. Its name is in small letters and has
         // no file on disk: the catalogue alone is enough to refuse, whatever the case of the
         // letters.
         writeTransferRecord(t.b, 3, 3, catalogued("welcome.txt", "9", "Gone from disk"));
       },
       "N", "C", "Moving WELCOME.TXT file:  Not moved: Text & Documents Section has a WELCOME.TXT already.\r\n"},
      {"the file not on disk",
       [](TransferEditorSession& t) { t.b.files().remove("FILES\\A\\WELCOME.TXT"); }, "N", "C",
       "Moving WELCOME.TXT file:  Not moved: WELCOME.TXT is not in the section's directory.\r\n"},
      {"a name that is no file name",
       [](TransferEditorSession& t) {
         // The name leads out of the section's directory through its parent, so it must be refused
         // before any file is touched.
         writeTransferRecord(t.b, 1, 1, catalogued("..\\..\\ORVACFG.DAT", "9", "Not a name"));
       },
       "N", "C", "Moving ..\\..\\ORVACFG.DAT file:  Not moved: it names no file.\r\n"},
      {"the catalogue's own name",
       [](TransferEditorSession& t) { writeTransferRecord(t.b, 1, 1, catalogued("XFERFILE.DAT", "9", "The catalogue")); },
       "N", "C", "Moving XFERFILE.DAT file:  Not moved: it names no file.\r\n"},
  };
  for (const auto& c : cases) {
    TransferEditorSession t;
    // An empty function means that the case needs no preparation; calling it unchecked would
    // throw.
    if (c.prepare) c.prepare(t);
    // Taken after the preparation, which itself changes a catalogue or a directory in some cases,
    // and before the editor runs.
    const std::string sectionA = t.catalogueBytes(1), sectionC = t.catalogueBytes(3);
    const bool inA = t.file("FILES\\A\\WELCOME.TXT").exists(), inC = t.file("FILES\\C\\WELCOME.TXT").exists();
    t.commands(c.keys);
    t.commands("V");
    if (!c.key.empty()) t.when("Move file to which section: ", c.key);
    t.quit();
    t.edit();
    EXPECT_NE(t.seenAfterLast("]: V").find(c.said), std::string::npos) << c.what << t.caller();
    EXPECT_EQ(t.caller().find("Done."), std::string::npos) << c.what;
    // The question must appear exactly in the cases that have a key. A missing or already deleted
    // record is refused before it is asked.
    EXPECT_EQ(t.caller().find("Move file to which section: ") != std::string::npos, !c.key.empty()) << c.what;
    EXPECT_EQ(t.catalogueBytes(1), sectionA) << c.what;
    EXPECT_EQ(t.catalogueBytes(3), sectionC) << c.what;
    EXPECT_EQ(t.file("FILES\\A\\WELCOME.TXT").exists(), inA) << c.what;
    EXPECT_EQ(t.file("FILES\\C\\WELCOME.TXT").exists(), inC) << c.what;
    if (inC) {
      // A file already in section C keeps its own content and is not overwritten.
      EXPECT_EQ(t.file("FILES\\C\\WELCOME.TXT").bytes(), "another") << c.what;
    }
  }
}

// What moves is the record as stored, not a cancelled edit's answers.
TEST(TransferEditorMove, ACancelledEditsAnswersStayBehind) {
  TransferEditorSession t;
  t.find("welcome");
  t.commands("E");
  t.when(t.label(1), "\r");
  // This 999 stays among the editor's current answers after the cancelled edit, while the stored
  // size is still 136.
  t.when(t.label(2), "999\r");
  t.when(t.label(3), "\x18\r");   // erased: the edit is cancelled
  t.commands("V");
  t.when("Move file to which section: ", "B");
  t.quit();
  t.edit();
  // Section B starts with one record, so the moved one is its second, and it must equal the stored
  // record, size 136 included.
  EXPECT_EQ(t.stored(2, 2), welcome);
}

}  // namespace
}  // namespace orva
