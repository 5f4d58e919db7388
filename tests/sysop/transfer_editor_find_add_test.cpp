/*
 * Checks finding a record by the start of its name and adding a new one at the end of the
 * catalogue. The tests queue keys and answers, run the editor once with edit(), and then compare
 * the screen text, the record numbers shown and the stored records. Files that an addition should
 * measure, and catalogues that replace the starter one, have to be in place before edit(). The
 * "current record" ties the two commands together: a find or a completed addition sets it, and a
 * cancelled addition leaves it alone.
 */
#include <gtest/gtest.h>

#include "sysop/transfer_editor_fixture.h"

namespace orva {
namespace {

using testing::catalogued;

// Names are compared from their first character, in record order and without regard to case.
// "foo." passes FOOBAR.ZIP, whose fourth letter is B, and NOTES.TXT, and stops at record 3.
TEST(TransferEditorFind, TheFirstRecordWhoseNameBeginsWithTheText) {
  const struct {
    const char* typed;
    int shown;   // 0: not found
  } cases[] = {
      {"foo", 1},          // FOOBAR.ZIP comes before FOO.ZIP
      {"foo.", 3},
      {"FOO.ZIP", 3},
      {"bar", 0},          // the name begins so, not merely holds it
      {"FOOBAR.ZIPX", 1},  // the input mode ends the extension at three letters
      {"q", 0},
  };
  for (const auto& c : cases) {
    TransferEditorSession t;
    t.catalogue(1, {catalogued("FOOBAR.ZIP", "10", "Foobar one"), catalogued("NOTES.TXT", "20", "Some notes"),
                    catalogued("FOO.ZIP", "30", "Foo two")});
    t.find(c.typed);
    t.quit();
    t.edit();
    EXPECT_NE(t.caller().find("\r\nFind & Display Xferfile\r\n\r\nEnter Filename: "), std::string::npos) << c.typed;
    if (c.shown == 0) {
      EXPECT_TRUE(t.shownNumbers().empty()) << c.typed;
      EXPECT_NE(t.caller().find("\r\n\r\nSearching...Xferfile does not exist.\r\n"), std::string::npos) << t.caller();
    } else {
      EXPECT_EQ(t.shownNumbers(), std::vector<int>{c.shown}) << c.typed;
      // "Searching..." is taken back before the record's heading.
      EXPECT_NE(t.caller().find("Searching..." + std::string(12, '\b') + "General Files Section - Xferfile #"),
                std::string::npos)
          << t.caller();
    }
  }
}

TEST(TransferEditorFind, AnEmptyNameOrCtrlCGoesBackToThePrompt) {
  for (const char* typed : {"\r", "\x03"}) {
    TransferEditorSession t;
    t.commands("F");
    t.when("Enter Filename: ", typed);
    t.quit();
    t.edit();
    EXPECT_TRUE(t.shownNumbers().empty()) << int(typed[0]);
    // Going back must come before the search starts, so even its first word may not appear. The
    // key is printed as a number in failures because both are control characters: 13 for ENTER, 3
    // for Ctrl-C.
    EXPECT_EQ(t.caller().find("Searching..."), std::string::npos) << int(typed[0]);
  }
}

// NEW.ZIP in section A's directory, then the six answers of an addition: its name typed, ENTER at
// the offered size, date, uploader and count, the description typed.
void addNewZip(TransferEditorSession& t, const std::string& description = "  a   new    file  ") {
  // The file must exist before the editor runs, because its 1234 bytes become the size offered at
  // the second question.
  t.b.files().writeAll("FILES\\A\\NEW.ZIP", std::string(1234, 'z'));
  t.commands("A");
  t.when(t.label(1), "new.zip\r");
  t.keepFields(2, 5);
  // The default description has blanks in front, in runs between the words and at the end; the
  // record is expected to hold "a new file".
  t.when(t.label(6), description + "\r");
}

TEST(TransferEditorAdd, DefaultsAndTheRecordAppendedAtTheEnd) {
  TransferEditorSession t;
  addNewZip(t);
  t.when("Correct (Y/n/abort)? ", "\r");
  t.commands("O");
  t.quit();
  t.edit();
  // The date comes from the board's own clock object, so the expected text does not depend on the
  // day the test runs.
  const std::string today = t.b.time.todayText;
  EXPECT_NE(t.caller().find("\r\nAdd File - General Files Section - Xferfile # 3\r\n\r\n"), std::string::npos)
      << t.caller();
  // Offered: the size of the file on disk, today, the sysop and no downloads; the description's ruler.
  EXPECT_NE(t.caller().find("File Name  : NEW.ZIP\r\nFile Size  : 1234\r\nUpload Date: " + today +
                            "\r\nUploaded By: System Operator\r\nDownloads  : 0\r\n" + std::string(9, ' ') +
                            "Min length > *" + std::string(29, '-') + "* < Max length.\r\nDescription: "),
            std::string::npos)
      << t.caller();
  EXPECT_NE(t.caller().find("Adding NEW.ZIP to xferfiles... \r\n"), std::string::npos);
  // The starter catalogue of section A has two records, so the addition must become record 3.
  // ASSERT stops here if it did not, before record 3 is read.
  ASSERT_EQ(t.records(1), 3);
  const TransferRecord added = t.stored(1, 3);
  EXPECT_EQ(added, (TransferRecord{"NEW.ZIP", "1234", today, "System Operator", "0", "a new file"}));
  EXPECT_EQ(t.stored(1, 1).fileName, "WELCOME.TXT");
  // The addition is the current record.
  EXPECT_EQ(t.shownNumbers(), std::vector<int>{3});
}

TEST(TransferEditorAdd, WithoutTheFileOnDiskNoSizeIsOffered) {
  TransferEditorSession t;
  t.commands("A");
  // No file of this name is put into the section's directory, so there is nothing to measure. The
  // name is still accepted, in capitals.
  t.when(t.label(1), "later.zip\r");
  t.when(t.label(2), "\r");   // nothing offered: the addition ends
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("File Name  : LATER.ZIP\r\nFile Size  : \r\n"), std::string::npos) << t.caller();
  EXPECT_EQ(t.records(1), 2);
}

TEST(TransferEditorAdd, AnEmptyAnswerCtrlCOrAbortWriteNothingAndKeepTheCurrentRecord) {
  // Field 0 again means that all six questions are answered and the key goes to the confirmation.
  // Four backspaces erase the offered 1234; Ctrl-X clears the offered uploader, and the three
  // blanks after it count as an empty answer.
  const StopCase cases[] = {
      {"empty name", 1, "\r"},
      {"size erased", 2, "\b\b\b\b\r"},
      {"blanks only", 4, "\x18   \r"},
      {"Ctrl-C", 4, "\x03"},
      {"abort", 0, "A"},
  };
  for (const auto& c : cases) {
    TransferEditorSession t;
    t.b.files().writeAll("FILES\\A\\NEW.ZIP", std::string(1234, 'z'));
    const std::string before = t.catalogueBytes(1);
    // "N" makes record 1 current before the addition starts, so that there is a current record to
    // keep.
    t.commands("NA");
    t.stopAt(c, [](int i) { return i == 1 ? "new.zip\r" : i == 6 ? "Brand new\r" : "\r"; });
    // The delete question names the current record, which makes it a probe; answering "N" keeps
    // the catalogue as it was for the byte comparison.
    t.commands("D");
    t.when("(Y/n)? ", "N");
    t.quit();
    t.edit();
    EXPECT_EQ(t.catalogueBytes(1), before) << c.what;
    EXPECT_EQ(t.caller().find("Adding NEW.ZIP"), std::string::npos) << c.what;
    // Record 1 is still the current one.
    EXPECT_NE(t.caller().find("Delete WELCOME.TXT's Xferfile (Y/n)? "), std::string::npos) << c.what << t.caller();
  }
}

TEST(TransferEditorAdd, NoAsksEveryFieldAgainAndShortAnswersAreRefused) {
  TransferEditorSession t;
  addNewZip(t, "tiny");   // shorter than the description's minimum of 5
  // Nothing is typed at this message; it separates the first description question from its repeat.
  t.when("short. (Minimum length = 5", "");
  t.when(t.label(6), "Big enough\r");
  t.when("Correct (Y/n/abort)? ", "N");
  t.when(t.label(1), "other.arj\r");
  // OTHER.ARJ is not on disk, so the 1234 of the first round must not linger: the stored size has
  // to be the 77 typed here.
  t.when(t.label(2), "77\r");
  t.keepFields(3, 5);
  t.when(t.label(6), "Another file\r");
  t.when("Correct (Y/n/abort)? ", "Y");
  t.quit();
  t.edit();
  // Both rounds carry number 3, since the round answered with "N" added nothing to the catalogue.
  EXPECT_EQ(t.count(t.caller(), "Add File - General Files Section - Xferfile # 3"), 2);
  EXPECT_NE(t.caller().find("Description: tiny\r\nThe length of the entered data is too short. (Minimum length = 5\r\n"
                            "Description: "),
            std::string::npos)
      << t.caller();
  ASSERT_EQ(t.records(1), 3);
  EXPECT_EQ(t.stored(1, 3).fileName, "OTHER.ARJ");
  EXPECT_EQ(t.stored(1, 3).fileSize, "77");
  EXPECT_EQ(t.stored(1, 3).description, "Another file");
}

}  // namespace
}  // namespace orva
