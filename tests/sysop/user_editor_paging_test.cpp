/*
 * Walks through the user file with the editor's single-key commands and checks which records
 * appear and how they look. Next, previous and view share one selected record number, which starts
 * out empty and survives other activity at the prompt, such as a chat. A string of commands is
 * answered one key per prompt, so its length also fixes how many prompts a session shows.
 */
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "sysop/user_editor_fixture.h"

namespace orva {
namespace {

using testing::account;

TEST(UserEditorPaging, NextAndPreviousWrapAroundTheFile) {
  // With three records, stepping past 3 leads to 1 and stepping back from 1 leads to 3. The
  // expected list holds every record shown, in order, so a repeated view counts again.
  const struct {
    const char* keys;
    std::vector<int> shown;
  } cases[] = {
      {"P", {3}},               // nothing selected: the last record
      {"N", {1}},               // nothing selected: the first
      {"\rNN", {1, 2, 3}},      // ENTER is next too
      {"PN", {3, 1}},           // past the last: the first
      {"NP", {1, 3}},           // before the first: the last
      {"NNV", {1, 2, 2}},       // view shows the selected record again
  };
  for (const auto& c : cases) {
    UserEditorSession t;
    t.accounts({account("Ada Lovelace", hashPassword("A1B2")), account("Bo Li", hashPassword("X1Y2")),
                account("Cy Young", hashPassword("C3D4"))});
    t.commands(c.keys);
    t.quit();
    t.edit();
    EXPECT_EQ(t.shownNumbers(), c.shown) << c.keys;
  }
}

TEST(UserEditorPaging, AnEmptyUserFileShowsRecordOneAsMissing) {
  UserEditorSession t;
  // No user file is written at all, so both directions have to cope with zero records.
  t.commands("NP");
  t.quit();
  t.edit();
  // Both commands settle on record 1 instead of wrapping to 0.
  EXPECT_EQ(t.shownNumbers(), (std::vector<int>{1, 1}));
  EXPECT_EQ(t.count(t.caller(), "Userfile # 1\r\n\r\nNon existant userfile.\r\n"), 2);
}

TEST(UserEditorPaging, ARecordIsShownLineByLineWithThePasswordMasked) {
  UserEditorSession t;
  t.accounts({account("Ada Lovelace", hashPassword("A1B2"))});
  t.commands("N");
  t.quit();
  t.edit();
  // Takes the text from the last heading on, so the prompt and earlier output cannot satisfy the
  // comparison.
  std::string shown = t.seenAfterLast("Userfile # 1");
  // One unbroken string checks the order of the lines as well as their text. The mask does not
  // follow the password's length: the four characters of A1B2 give a longer row of underscores.
  EXPECT_NE(shown.find("Userfile # 1\r\n\r\n"
                       "Name      : Ada Lovelace\r\n"
                       "Computer  : Pc\r\n"
                       "City      : New York\r\n"
                       "State     : NY\r\n"
                       "Zip Code  : 10001\r\n"
                       "Area Code : 212\r\n"
                       "Phone No. : 555-1234\r\n"
                       "Password  : ____________\r\n"
                       "Msg Access: AB12\r\n"
                       "File Areas: AB\r\n"
                       "Last Call : 12-20-26\r\n"
                       "Calls     : 4\r\n"
                       "Posts     : 2\r\n"
                       "Reads     : 9\r\n"
                       "Bytes Up  : 0\r\n"
                       "Bytes Down: 0\r\n"
                       "Mins Today: 25\r\n"),
            std::string::npos)
      << shown;
  // The stored line is a hash, and that must stay off the screen too.
  EXPECT_EQ(t.caller().find(t.stored(1).fields[userField::password]), std::string::npos);
}

TEST(UserEditorPaging, ADeletedRecordIsShownAsBlanks) {
  UserEditorSession t;
  t.accounts({account("Ada Lovelace", hashPassword("A1B2"))});
  // Overwrites the only record in place, so the file still holds one record and N has something to
  // show.
  t.b.files().writeAt("USERFILE.DAT", 0, blankUserRecordBytes());
  t.commands("N");
  t.quit();
  t.edit();
  // Each line shows one blank as its value after the separator, and the record is not reported as
  // missing.
  EXPECT_NE(t.caller().find("Name      :  \r\nComputer  :  \r\n"), std::string::npos) << t.caller();
}

TEST(UserEditorPaging, HelpUnknownKeysAndTheWayOut) {
  UserEditorSession t;
  // The help key and an unknown key must each return to the prompt.
  t.commands("?Z");
  t.when("UFILE EDITOR: ", "M");
  t.edit();
  EXPECT_NE(t.caller().find("Invalid command. Press ? for help menu."), std::string::npos) << t.caller();
  // One prompt each for "?", "Z" and "M"; a fourth would mean that M did not leave the editor.
  EXPECT_EQ(t.count(t.caller(), "UFILE EDITOR: "), 3);
  // The help text comes from the file UEM, so its first line is read from there and not repeated
  // here.
  EXPECT_NE(t.caller().find(t.file("UEM").lines().front()), std::string::npos);
}

// F1 at the prompt chats; F2 ends the chat and the prompt comes again, the record still selected.
TEST(UserEditorPaging, TheSysopsChatAtThePrompt) {
  UserEditorSession t;
  t.accounts({account("Ada Lovelace", hashPassword("A1B2")), account("Bo Li", hashPassword("X1Y2"))});
  t.commands("N");
  // Reacts to the second prompt, after the first N was answered. The captured session outlives the
  // step, because the script plays inside edit().
  t.sim.platform.script().whenSeen(SimSide::caller, "UFILE EDITOR: ", [&t] { t.sim.console().pressExtended(keys::F1); });
  t.sim.platform.script().whenSeen(SimSide::caller, "OnLine: ", [&t] { t.sim.console().pressExtended(keys::F2); });
  t.commands("N");
  t.quit();
  t.edit();
  EXPECT_EQ(t.count(t.caller(), "System Operator OnLine:"), 1) << t.caller();
  EXPECT_NE(t.seenAfterLast("OnLine:").find("OFFLINE.\r\n"), std::string::npos) << t.caller();
  // The second N moves on to record 2, which shows that the chat did not reset the selection to
  // "nothing".
  EXPECT_EQ(t.shownNumbers(), (std::vector<int>{1, 2}));
  // A request left pending would open the chat again at a later prompt.
  EXPECT_FALSE(t.b.in.chatPending);
}

}  // namespace
}  // namespace orva
