/*
 * Scripts the user editor's edit command: seventeen questions, pre-typed with the stored values
 * except for the password, then a question whether to save, ask again or abort. Most tests start
 * from startEditingBoLi, which queues the steps as far as the first question; the test adds its
 * answers and the quit, and edit() then plays them. The saved bytes and the SORTUF.FLG file tell
 * whether a write took place, and the caller's output shows what was offered, masked or listed.
 */
#include <gtest/gtest.h>

#include "records/password.h"
#include "sysop/user_editor_fixture.h"

namespace orva {
namespace {

using testing::account;

// Finds Bo Li (record 2) and starts the edit.
void startEditingBoLi(UserEditorSession& t) {
  // Bo Li is put second so that the record number matters: an edit saved to the wrong place would
  // hit Ada Lovelace's record.
  t.accounts({account("Ada Lovelace", hashPassword("A1B2")), account("Bo Li", hashPassword("X1Y2"))});
  t.commands("F");
  t.when("Enter User's Name: ", "bo li\r");
  t.commands("E");
}

TEST(UserEditorEdit, EnterAtEveryQuestionRewritesTheRecordUnchanged) {
  UserEditorSession t;
  startEditingBoLi(t);
  // The accounts are on disk already, while the queued steps run only in edit(), so this is the
  // state before the edit.
  const std::string before = t.userFileBytes();
  t.keepFields(1, 17);
  t.when("Correct (Y/n/abort)? ", "\r");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("\r\nEdit Userfile # 2 - ENTER leaves the field unchanged. Ctrl-C will exit.\r\n\r\n"),
            std::string::npos)
      << t.caller();
  // Each value pre-typed; the password not.
  EXPECT_NE(t.caller().find("City      : New York\r\n"), std::string::npos);
  // The line end follows the password label directly, so neither the stored hash nor a mask for it
  // is offered.
  EXPECT_NE(t.caller().find("Password  : \r\nMsg Access: AB12\r\n"), std::string::npos) << t.caller();
  EXPECT_NE(t.caller().find("Resaving Bo Li's edited userfile... \r\n"), std::string::npos);
  // Equal bytes also mean that Enter at the empty password question kept the old hash instead of
  // storing an empty password.
  EXPECT_EQ(t.userFileBytes(), before);
  EXPECT_TRUE(t.file("SORTUF.FLG").exists());
}

TEST(UserEditorEdit, ErasingAPreTypedValueOrAbortingWritesNothing) {
  const StopCase cases[] = {
      {"name erased", 1, "\b\b\b\b\b\r"},
      {"city erased with Ctrl-X", 3, "\x18\r"},
      {"minutes erased", 17, "\b\b\r"},
      {"abort", 0, "a"},
  };
  // The five backspaces of the first case take off exactly "Bo Li"; Ctrl-X clears a whole value
  // with one key. Both leave an empty answer, which ends the edit without a save.
  for (const auto& c : cases) {
    UserEditorSession t;
    startEditingBoLi(t);
    const std::string before = t.userFileBytes();
    // Line 2 changed before the end, and still not written.
    t.stopAt(c, [](int i) { return i == 2 ? "atari\r" : "\r"; });
    t.quit();
    t.edit();
    EXPECT_EQ(t.userFileBytes(), before) << c.what;
    // SORTUF.FLG asks for the index to be rebuilt, so it must not appear when no record was
    // written.
    EXPECT_FALSE(t.file("SORTUF.FLG").exists()) << c.what;
    EXPECT_EQ(t.caller().find("Resaving"), std::string::npos) << c.what;
  }
}

TEST(UserEditorEdit, CtrlCKeepsTheRestAndNoAsksAgainWithTheEditedValues) {
  UserEditorSession t;
  startEditingBoLi(t);
  t.keepFields(1, 3);
  t.when(t.label(4), "ca\r");
  // Ctrl-C leaves the remaining questions out and goes on to the final one, with the answers given
  // so far kept.
  t.when(t.label(5), "\x03");
  t.when("Correct (Y/n/abort)? ", "N");
  t.keepFields(1, 3);
  t.when(t.label(4), "\r");   // pre-typed with the edited "CA"
  t.when(t.label(5), "90210\r");
  t.when(t.label(6), "\x03");
  t.when("Correct (Y/n/abort)? ", "Y");
  t.quit();
  t.edit();
  // The stored hash is copied into the expected record, so the comparison does not depend on
  // hashing "X1Y2" to the same bytes again. The last check of the test covers the password itself.
  UserRecord expected = account("Bo Li", t.stored(2).fields[userField::password]);
  expected.fields[userField::state] = "CA";
  expected.fields[userField::answer5] = "90210";
  // Without a length, substr runs to the end of the file, so a record appended by mistake would
  // fail here too.
  EXPECT_EQ(t.userFileBytes().substr(userRecordLength), testing::recordBytes(expected));
  EXPECT_NE(t.caller().find("State     : CA"), std::string::npos);
  EXPECT_TRUE(passwordMatches(t.stored(2).fields[userField::password], "X1Y2"));
}

TEST(UserEditorEdit, ANewPasswordIsStoredHashedAndNeverShown) {
  UserEditorSession t;
  startEditingBoLi(t);
  const std::string oldHash = t.stored(2).fields[userField::password];
  t.keepFields(1, 7);
  t.when(t.label(8), "newpass\r");
  t.keepFields(9, 17);
  t.when("Correct (Y/n/abort)? ", "Y");
  t.commands("V");
  t.quit();
  t.edit();
  const std::string line8 = t.stored(2).fields[userField::password];
  EXPECT_TRUE(isPasswordHash(line8)) << line8;
  // The password was typed in small letters and is checked in capitals.
  EXPECT_TRUE(passwordMatches(line8, "NEWPASS"));
  EXPECT_FALSE(passwordMatches(line8, "X1Y2"));
  // Neither spelling of the new password nor either hash may reach the caller's output or the
  // local screen.
  for (const std::string& secret : {std::string("newpass"), std::string("NEWPASS"), line8, oldHash}) {
    EXPECT_EQ(t.caller().find(secret), std::string::npos) << secret;
    EXPECT_EQ(t.sim.localText().find(secret), std::string::npos) << secret;
  }
  // Typed masked, and shown masked after the save.
  EXPECT_NE(t.caller().find("Password  : _______\r\n"), std::string::npos) << t.caller();
  // Seven keys were masked by seven underscores while typing, but the saved record is shown with
  // twelve, so the display does not give the length away.
  EXPECT_NE(t.seenAfterLast("Userfile # 2").find("Password  : ____________\r\n"), std::string::npos);
}

TEST(UserEditorEdit, WithoutAShownRecordEditFindsFirst) {
  UserEditorSession t;
  t.accounts({account("Ada Lovelace", hashPassword("A1B2"))});
  t.commands("E");
  t.when("Enter User's Name: ", "ada\r");
  // The first "E" had no record to edit and ended in a find; a second one is needed to reach the
  // questions.
  t.commands("E");
  t.keepFields(1, 1);
  t.when(t.label(2), "\x03");
  t.when("Correct (Y/n/abort)? ", "Y");
  t.quit();
  t.edit();
  // A single showing, the one made by that find.
  EXPECT_EQ(t.shownNumbers(), std::vector<int>{1});
  EXPECT_NE(t.caller().find("Edit Userfile # 1"), std::string::npos);
  EXPECT_TRUE(t.file("SORTUF.FLG").exists());
}

TEST(UserEditorEdit, QuestionMarkAtTheAccessLinesListsTheChoicesAndAsksAgain) {
  UserEditorSession t;
  startEditingBoLi(t);
  t.keepFields(1, 8);
  t.when(t.label(9), "?\r");
  t.when(t.label(9), "\r");
  t.when(t.label(10), "?\r");
  t.when(t.label(10), "\x03");
  t.when("Correct (Y/n/abort)? ", "A");
  t.quit();
  t.edit();
  // Typing "?" replaced the pre-typed value; the line is asked again pre-typed as before.
  EXPECT_NE(t.caller().find("Msg Access: AB12\b \b\b \b\b \b\b \b?\r\n\r\n[A] General Discussion" + std::string(12, ' ') +
                            "[B] Computers & Tech\r\n"),
            std::string::npos)
      << t.caller();
  // The lists have two columns, the second starting after 34 characters: "[1] Message Bases" is 17
  // long and gets 17 blanks, "[A] General Discussion" is 22 long and gets 12.
  EXPECT_NE(t.caller().find("[1] Message Bases" + std::string(17, ' ') + "[2] File Transfer\r\n"), std::string::npos);
  EXPECT_NE(t.caller().find("[9] Sysop Access\r\nMsg Access: AB12\r\n"), std::string::npos);
  EXPECT_NE(t.caller().find("File Areas: AB\b \b\b \b?\r\n\r\n[A] General Files" + std::string(17, ' ') + "[B] Utilities\r\n"),
            std::string::npos);
}

TEST(UserEditorEdit, TheAccessLinesTakeAnyCharacterWithQuotesTurnedToApostrophes) {
  UserEditorSession t;
  startEditingBoLi(t);
  t.keepFields(1, 8);
  t.when(t.label(9), "ab\"1*\r");
  t.when(t.label(10), "\x03");
  t.when("Correct (Y/n/abort)? ", "Y");
  t.quit();
  t.edit();
  // Letters are stored as capitals and the asterisk is kept as typed; only the quotation mark is
  // exchanged.
  EXPECT_EQ(t.stored(2).fields[userField::messageAccess], "AB'1*");
}

}  // namespace
}  // namespace orva
