/*
 * Scripts the user editor's delete command and checks what it leaves in the user file, the mailbox
 * files and the caller's output. A test first writes its accounts, then queues commands and
 * answers up to the quit, and only then runs the editor with edit(); the expectations read the
 * files and the output afterwards. The rule behind the checks is that a record's position is its
 * number, so a deletion blanks the record and must not shift those behind it.
 */
#include <gtest/gtest.h>

#include "records/password.h"
#include "sysop/user_editor_fixture.h"

namespace orva {
namespace {

using testing::account;

TEST(UserEditorDelete, BlanksTheRecordInPlaceAndRemovesItsMailbox) {
  UserEditorSession t;
  t.accounts({account("Ada Lovelace", hashPassword("A1B2")), account("Bo Li", hashPassword("X1Y2")),
              account("Cy Young", hashPassword("C3D4"))});
  // The digits in the name are the record number. 0001 and 0020 belong to other records and catch
  // a removal that matches too loosely.
  for (const char* name : {"MAIL\\0002.001", "MAIL\\0002.002", "MAIL\\0002.TXT", "MAIL\\0001.001", "MAIL\\0020.001"})
    t.b.files().writeAll(name, "letter\r\n");
  t.commands("F");
  t.when("Enter User's Name: ", "bo li\r");
  t.commands("D");
  // A bare Enter takes the default, which is echoed as "Yes" in the output checked below.
  t.when("(Y/n)? ", "\r");
  t.commands("V");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("\r\nDelete Bo Li's Userfile (Y/n)? Yes\r\n\r\nDeleting Userfile # 2\r\n"), std::string::npos)
      << t.caller();
  const std::string bytes = t.userFileBytes();
  // Still three records long, so Cy Young can be read back as record 3.
  ASSERT_EQ(bytes.size(), 3 * userRecordLength);
  std::string blank = blankUserRecordBytes();
  // The blank bytes are padded with spaces to the full record length, so that the whole slot is
  // compared, up to where record 3 begins.
  blank.resize(userRecordLength, ' ');
  EXPECT_EQ(bytes.substr(userRecordLength, userRecordLength), blank);
  EXPECT_EQ(t.stored(1).fields[userField::userName], "Ada Lovelace");
  EXPECT_EQ(t.stored(3).fields[userField::userName], "Cy Young");
  for (const char* gone : {"MAIL\\0002.001", "MAIL\\0002.002", "MAIL\\0002.TXT"}) EXPECT_FALSE(t.file(gone).exists()) << gone;
  for (const char* kept : {"MAIL\\0001.001", "MAIL\\0020.001"}) EXPECT_TRUE(t.file(kept).exists()) << kept;
  EXPECT_TRUE(t.file("SORTUF.FLG").exists());
  // The blanked record stays selected and is shown as blanks.
  EXPECT_NE(t.seenAfterLast("Userfile # 2").find("Name      :  \r\n"), std::string::npos);
}

TEST(UserEditorDelete, NoKeepsTheRecordAndAnAdditionAfterADeleteAppends) {
  UserEditorSession t;
  t.accounts({account("Ada Lovelace", hashPassword("A1B2"))});
  t.b.files().writeAll("MAIL\\0001.001", "letter\r\n");
  const std::string before = t.userFileBytes();
  // "N" makes record 1 the selected one, which "D" needs before it asks its question.
  t.commands("ND");
  t.when("(Y/n)? ", "N");
  t.commands("D");
  t.when("(Y/n)? ", "Y");
  t.commands("A");
  // Enter at the empty name cancels the addition. Its heading has named number 2 by then, which
  // shows that the blanked record 1 is not reused.
  t.when(t.label(1), "\r");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("Adding user to system userfile # 2"), std::string::npos) << t.caller();
  EXPECT_FALSE(t.file("MAIL\\0001.001").exists());
  // The file differs only because of the second "D", since the first was answered with "N" and the
  // addition was cancelled.
  EXPECT_NE(t.userFileBytes(), before);
}

TEST(UserEditorDelete, NeedsARecordReadFromTheFile) {
  const struct {
    const char* what;
    const char* keys;
    bool withAccount;
  } cases[] = {
      {"nothing selected", "", true},
      {"an empty user file", "P", false},
      {"a cancelled addition", "A", true},   // selects the number after the end
  };
  for (const auto& c : cases) {
    UserEditorSession t;
    if (c.withAccount) t.accounts({account("Ada Lovelace", hashPassword("A1B2"))});
    const std::string before = c.withAccount ? t.userFileBytes() : std::string();
    t.commands(c.keys);
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address.
    if (c.keys == std::string("A")) t.when(t.label(1), "\r");
    t.commands("D");
    t.quit();
    t.edit();
    EXPECT_NE(t.caller().find("\r\nYou must find & display a userfile first.\r\n"), std::string::npos) << c.what;
    EXPECT_EQ(t.caller().find("Deleting"), std::string::npos) << c.what;
    // A missing file counts as empty bytes on both sides, which covers the case that starts
    // without accounts.
    EXPECT_EQ(t.file("USERFILE.DAT").exists() ? t.userFileBytes() : std::string(), before) << c.what;
  }
}

}  // namespace
}  // namespace orva
