/*
 * Scripts two commands of the user editor: finding an account by name and adding a new one. A find
 * goes through the index file, while an addition appends to the user file and only leaves
 * SORTUF.FLG behind, so a new account can be shown by number before it can be found by name. The
 * addition tests share addBoLi, which stops at the final question so that a test can choose to
 * save, ask again or abort. Steps are queued first and played by edit(), after which files and
 * output are checked.
 */
#include <gtest/gtest.h>

#include "records/password.h"
#include "sysop/user_editor_fixture.h"

namespace orva {
namespace {

using testing::account;

TEST(UserEditorFind, ByThePrefixOfANameThroughTheIndex) {
  const struct {
    const char* typed;
    int shown;   // 0: not found
  } cases[] = {
      {"bo li\r", 2},
      {"cy\r", 3},              // the first probed key that begins so
      {"  ada   lovelace \r", 1},   // blanks trimmed and collapsed
      {"bo lin\r", 0},
  };
  // A new session for each case keeps the output and the shown numbers of one search out of the
  // next. "bo lin" is longer than the stored "Bo Li", so it is no prefix of it and finds nothing.
  for (const auto& c : cases) {
    UserEditorSession t;
    t.accounts({account("Ada Lovelace", hashPassword("A1B2")), account("Bo Li", hashPassword("X1Y2")),
                account("Cy Young", hashPassword("C3D4"))});
    t.commands("F");
    t.when("Enter User's Name: ", c.typed);
    t.quit();
    t.edit();
    if (c.shown == 0) {
      EXPECT_TRUE(t.shownNumbers().empty()) << c.typed;
      EXPECT_NE(t.caller().find("\r\n\r\nUserfile does not exist.\r\n"), std::string::npos) << t.caller();
    } else {
      EXPECT_EQ(t.shownNumbers(), std::vector<int>{c.shown}) << c.typed;
      EXPECT_NE(t.caller().find("Find & Display Userfile\r\n\r\nEnter User's Name: "), std::string::npos);
    }
  }
}

TEST(UserEditorFind, AnEmptyNameGoesBackToThePrompt) {
  UserEditorSession t;
  t.accounts({account("Ada Lovelace", hashPassword("A1B2"))});
  t.commands("F");
  t.when("Enter User's Name: ", "\r");
  t.quit();
  t.edit();
  EXPECT_TRUE(t.shownNumbers().empty());
  // An empty answer is a way back and not a failed search, so the message for an unknown name must
  // be absent.
  EXPECT_EQ(t.caller().find("Userfile does not exist."), std::string::npos);
}

// Bo Li's answers to lines 1 to 8 of an addition, typed as keys.
std::string boLiTyped(int field) {
  // Fields are numbered from 1 and the array from 0, so field 4 takes typed[3], "ny". Only 1 to 8
  // are valid.
  const char* typed[] = {"bo li", "amiga", "york", "ny", "10001", "212", "5551234", "pass"};
  return std::string(typed[field - 1]) + "\r";
}

// The seventeen answers of an addition: typed lines 1 to 8, ENTER at the pre-typed rest.
void addBoLi(UserEditorSession& t) {
  t.commands("A");
  for (int i = 1; i <= 8; ++i) t.when(t.label(i), boLiTyped(i));
  // The final question is left unanswered for the calling test.
  t.keepFields(9, 17);
}

TEST(UserEditorAdd, DefaultsAndTheRecordAppendedAfterADeletedOne) {
  UserEditorSession t;
  t.accounts({account("Ada Lovelace", hashPassword("A1B2"))});
  // Blanks record 1 in place without touching the file's length, so the addition has a free slot
  // it might reuse and must still become number 2.
  t.b.files().writeAt("USERFILE.DAT", 0, blankUserRecordBytes());
  addBoLi(t);
  t.when("Correct (Y/n/abort)? ", "\r");
  // "V" shows the added record by its number; the "F" after it searches the index, which does not
  // hold the name yet.
  t.commands("VF");
  t.when("Enter User's Name: ", "bo li\r");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("\r\nAdding user to system userfile # 2\r\n\r\n"), std::string::npos) << t.caller();
  EXPECT_NE(t.caller().find("Adding Bo Li to userfiles... \r\n"), std::string::npos) << t.caller();
  // Pre-typed: the default accesses, today's date and zero counts.
  const std::string today = t.b.time.todayText;
  EXPECT_NE(t.caller().find("Msg Access: ABCDEF12345\r\nFile Areas: ABC\r\nLast Call : " + today + "\r\nCalls     : 0\r\n"),
            std::string::npos)
      << t.caller();
  ASSERT_EQ(t.userFileBytes().size(), 2 * userRecordLength);
  UserRecord added = t.stored(2);
  // These are the values as stored, not as typed: "bo li" becomes "Bo Li", "ny" becomes "NY" and
  // "5551234" becomes "555-1234". The eighth is only a placeholder, because the loop skips the
  // password.
  const std::string expected[] = {"Bo Li", "Amiga", "York", "NY", "10001", "212", "555-1234", "", "ABCDEF12345",
                                  "ABC", today, "0", "0", "0", "0", "0", "0"};
  for (int i = 1; i <= userTextLines; ++i) {
    if (i == userField::password) continue;
    EXPECT_EQ(added.fields[static_cast<std::size_t>(i)], expected[i - 1]) << i;
  }
  // Checked through the hash, since the record does not hold the password as text.
  EXPECT_TRUE(passwordMatches(added.fields[userField::password], "PASS"));
  for (int base = 1; base <= lastReadLines; ++base) EXPECT_EQ(added.lastRead[static_cast<std::size_t>(base)], 0);
  EXPECT_TRUE(t.file("SORTUF.FLG").exists());
  // Shown at once by number, but not found by name until the index is rebuilt.
  EXPECT_EQ(t.shownNumbers(), std::vector<int>{2});
  EXPECT_NE(t.caller().find("Userfile does not exist."), std::string::npos);
  // The search is for small letters, so the label "Password" with its capital P does not match.
  EXPECT_EQ(t.caller().find("pass"), std::string::npos);
}

TEST(UserEditorAdd, TheAddedAccountIsTheOneEditedOrDeletedNext) {
  UserEditorSession t;
  t.accounts({account("Ada Lovelace", hashPassword("A1B2"))});
  addBoLi(t);
  t.when("Correct (Y/n/abort)? ", "Y");
  // No find comes between the save and this "E", so it must act on the account just added.
  t.commands("E");
  t.when(t.label(1), "\x03");
  // Aborting the edit keeps record 2 selected, which the "D" that follows depends on.
  t.when("Correct (Y/n/abort)? ", "A");
  t.commands("D");
  t.when("(Y/n)? ", "Y");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("Edit Userfile # 2 - "), std::string::npos) << t.caller();
  EXPECT_NE(t.caller().find("Delete Bo Li's Userfile (Y/n)? Yes\r\n\r\nDeleting Userfile # 2\r\n"), std::string::npos);
  // A blanked name is read back as one space, not as an empty string.
  EXPECT_EQ(t.stored(2).fields[userField::userName], " ");
  EXPECT_EQ(t.stored(1).fields[userField::userName], "Ada Lovelace");
}

TEST(UserEditorAdd, AnEmptyAnswerCtrlCOrAbortWriteNothing) {
  const StopCase cases[] = {
      {"empty name", 1, "\r"},
      {"city erased", 3, "\r"},
      {"date erased", 11, "\b\b\b\b\b\b\b\b\r"},
      {"Ctrl-C", 5, "\x03"},
      {"abort", 0, "A"},
  };
  for (const auto& c : cases) {
    UserEditorSession t;
    t.accounts({account("Ada Lovelace", hashPassword("A1B2"))});
    const std::string before = t.userFileBytes();
    t.commands("A");
    t.stopAt(c, [](int i) { return i <= 8 ? boLiTyped(i) : "\r"; });
    // A cancelled addition must not leave its number selected, so this "D" has to be refused.
    t.commands("D");
    t.quit();
    t.edit();
    EXPECT_EQ(t.userFileBytes(), before) << c.what;
    EXPECT_FALSE(t.file("SORTUF.FLG").exists()) << c.what;
    // Nothing was added, so there is nothing to delete.
    EXPECT_NE(t.caller().find("You must find & display a userfile first."), std::string::npos) << c.what;
  }
}

TEST(UserEditorAdd, NoAsksEveryFieldAgainAndShortAnswersAreRefused) {
  UserEditorSession t;
  // No accounts were written, so the addition starts with no user file and gets number 1.
  addBoLi(t);
  t.when("Correct (Y/n/abort)? ", "N");
  t.when(t.label(1), "cy\r");   // shorter than the name's minimum of 5
  // Waits for the refusal and types nothing; the name is then asked again within the same round.
  t.when("short. (Minimum length = 5", "");
  const char* typed[] = {"cy young", "amiga", "york", "ny", "10001", "212", "5551234", "word"};
  for (int i = 1; i <= 8; ++i) t.when(t.label(i), std::string(typed[i - 1]) + "\r");
  t.keepFields(9, 17);
  t.when("Correct (Y/n/abort)? ", "Y");
  t.quit();
  t.edit();
  // The heading comes once per round. Both say number 1, because the round answered with "N" wrote
  // nothing.
  EXPECT_EQ(t.count(t.caller(), "Adding user to system userfile # 1"), 2);
  EXPECT_NE(t.caller().find("The length of the entered data is too short. (Minimum length = 5\r\n"),
            std::string::npos);
  // One record in the file: Bo Li's answers from the first round were dropped and only Cy Young
  // was saved.
  ASSERT_EQ(t.userFileBytes().size(), userRecordLength);
  EXPECT_EQ(t.stored(1).fields[userField::userName], "Cy Young");
  EXPECT_TRUE(passwordMatches(t.stored(1).fields[userField::password], "WORD"));
}

}  // namespace
}  // namespace orva
