/*
 * Checks editing a record of the transfer catalogue, from the pre-typed fields to the rewritten
 * bytes. Each test first queues the caller's keys and answers, then calls edit() to play them
 * against section A of the starter board, and last reads the screen text and the catalogue. The
 * queue has to end with a way out of the editor, and any bytes to compare with must be taken
 * before edit(). An edit asks for six fields and then for confirmation, and the record is written
 * after a yes.
 */
#include <gtest/gtest.h>

#include "sysop/transfer_editor_fixture.h"

namespace orva {
namespace {

// Finds RULES.TXT (record 2 of section A) and starts the edit.
void startEditingRules(TransferEditorSession& t) {
  // The find makes record 2 current, so the "E" that follows goes to the edit without asking for a
  // name.
  t.find("rules");
  t.commands("E");
}

TEST(TransferEditorEdit, EnterAtEveryQuestionRewritesTheRecordUnchanged) {
  TransferEditorSession t;
  startEditingRules(t);
  const std::string before = t.catalogueBytes(1);
  t.keepFields(1, 6);
  t.when("Correct (Y/n/abort)? ", "\r");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("\r\nEdit Xferfile # 2 - ENTER leaves the field unchanged. Ctrl-C will EXIT.\r\n\r\n"
                            "File Name  : RULES.TXT\r\nFile Size  : 113\r\n"),
            std::string::npos)
      << t.caller();
  EXPECT_NE(t.caller().find("Description: The house rules, short and plain\r\n"), std::string::npos);
  EXPECT_NE(t.caller().find("Resaving RULES.TXT's edited xferfile... \r\n"), std::string::npos);
  // Comparing raw bytes covers the padding too: the record is written again, yet nothing in the
  // catalogue may differ.
  EXPECT_EQ(t.catalogueBytes(1), before);
}

TEST(TransferEditorEdit, ErasingAPreTypedValueOrAbortingWritesNothing) {
  // A case names the field where the edit stops and the answer given there; field 0 means that all
  // six are answered and the key goes to the closing question. The nine backspaces take away the
  // nine characters of RULES.TXT.
  const StopCase cases[] = {
      {"name erased", 1, "\b\b\b\b\b\b\b\b\b\r"},
      {"uploader erased with Ctrl-X", 4, "\x18\r"},
      {"description erased with ESC", 6, "\x1b\r"},
      {"abort", 0, "a"},
  };
  for (const auto& c : cases) {
    TransferEditorSession t;
    startEditingRules(t);
    const std::string before = t.catalogueBytes(1);
    // The size changed before the end, and still not written.
    t.stopAt(c, [](int i) { return i == 2 ? "999\r" : "\r"; });
    // A second edit in the same session shows which values are offered now. Ctrl-C at the size
    // goes on to the closing question, and "A" there ends this edit without writing as well.
    t.commands("E");
    t.when(t.label(1), "\r");
    t.when(t.label(2), "\x03");
    t.when("Correct (Y/n/abort)? ", "A");
    t.quit();
    t.edit();
    EXPECT_EQ(t.catalogueBytes(1), before) << c.what;
    EXPECT_EQ(t.caller().find("Resaving"), std::string::npos) << c.what;
    // The answers given stay in the current fields: the next edit offers them.
    const bool sizeAnswered = c.field == 0 || c.field > 2;
    EXPECT_EQ(t.seenAfterLast("Edit Xferfile # 2").find("File Size  : 999") != std::string::npos, sizeAnswered)
        << c.what;
  }
}

TEST(TransferEditorEdit, CtrlCKeepsTheRestAndNoAsksAgainWithTheEditedValues) {
  TransferEditorSession t;
  startEditingRules(t);
  t.keepFields(1, 3);
  // Typed text takes the place of the offered "System Operator" without backspaces, and the stored
  // name gets its capitals: "grace hopper" becomes "Grace Hopper".
  t.when(t.label(4), "grace hopper\r");
  t.when(t.label(5), "\x03");
  // The answer "N" starts again at field 1, so the second round needs its own answers for the
  // fields up to the next Ctrl-C.
  t.when("Correct (Y/n/abort)? ", "N");
  t.keepFields(1, 3);
  t.when(t.label(4), "\r");   // offered with the edited name
  t.when(t.label(5), "12\r");
  t.when(t.label(6), "\x03");
  t.when("Correct (Y/n/abort)? ", "Y");
  t.commands("O");
  t.quit();
  t.edit();
  const TransferRecord expected{"RULES.TXT", "113", "12-01-26", "Grace Hopper", "12", "The house rules, short and plain"};
  EXPECT_EQ(t.stored(1, 2), expected);
  EXPECT_EQ(t.stored(1, 1).fileName, "WELCOME.TXT");
  EXPECT_NE(t.caller().find("Uploaded By: Grace Hopper\r\n"), std::string::npos) << t.caller();
  EXPECT_NE(t.seenAfterLast("Xferfile # 2").find("Downloads  : 12\r\n"), std::string::npos);
}

TEST(TransferEditorEdit, ShortAnswersAreAskedAgain) {
  TransferEditorSession t;
  startEditingRules(t);
  t.keepFields(1, 2);
  t.when(t.label(3), "\b\b\b\b\b\b\b\b1-1\r");   // the date's minimum is 8
  // Nothing is sent here; waiting for the message makes the next answer belong to the repeated
  // question and not to the first one.
  t.when("short. (Minimum length = 8", "");
  // ENTER takes the value offered again, which is the stored 12-01-26 and not the refused "1-1".
  t.when(t.label(3), "\r");
  t.when(t.label(4), "\x03");
  t.when("Correct (Y/n/abort)? ", "Y");
  t.quit();
  t.edit();
  EXPECT_NE(t.caller().find("The length of the entered data is too short. (Minimum length = 8\r\n"
                            "Upload Date: 12-01-26"),
            std::string::npos)
      << t.caller();
  EXPECT_EQ(t.stored(1, 2).uploadDate, "12-01-26");
}

TEST(TransferEditorEdit, WithoutACurrentRecordEditFindsFirst) {
  TransferEditorSession t;
  t.commands("E");
  t.when("Enter Filename: ", "wel\r");
  // The first "E" only finds and shows WELCOME.TXT; a second one is needed to edit it.
  t.commands("E");
  t.when(t.label(1), "\x03");
  t.when("Correct (Y/n/abort)? ", "Y");
  t.quit();
  t.edit();
  EXPECT_EQ(t.shownNumbers(), std::vector<int>{1});
  EXPECT_NE(t.caller().find("Edit Xferfile # 1"), std::string::npos);
  EXPECT_NE(t.caller().find("Resaving WELCOME.TXT's edited xferfile... "), std::string::npos);
}

TEST(TransferEditorEdit, AnEmptyCatalogueHasNoRecordToEdit) {
  TransferEditorSession t;
  t.catalogue(1, {});
  // "N" shows record 1 as missing and leaves nothing to edit, so "E" asks for a name, and ENTER
  // there goes back to the prompt.
  t.commands("NE");
  t.when("Enter Filename: ", "\r");
  t.quit();
  t.edit();
  EXPECT_EQ(t.caller().find("Edit Xferfile"), std::string::npos) << t.caller();
  EXPECT_EQ(t.catalogueBytes(1), "");
}

}  // namespace
}  // namespace orva
