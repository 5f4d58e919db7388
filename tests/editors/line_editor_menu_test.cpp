/*
 * Exercises the LINE EDITOR prompt where the command table does not reach: a full buffer, reply
 * context, help, paging, colours and sysop chat. Most tests load lines into the session and enter
 * the menu directly, with the dialogue queued beforehand. The chat test goes through compose()
 * instead, because it needs a line that is still being typed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/keys.h"

namespace orva {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string prompt = "LINE EDITOR: ";
using LineEditorMenu = EditorTest;

TEST_F(LineEditorMenu, InsertOnAFullBufferDoesNothingAndInsertThatFillsItStops) {
  load(numbered(59));
  when(prompt, "I");
  when("BEFORE line #: ", "2\r");
  when("(Y/n)? ", "y");
  when(label(2), "new\r");   // the 60th line: the command ends
  when(prompt, "I");
  when("BEFORE line #: ", "1\r");
  when(prompt, "C");
  when(prompt, "S");
  editLoaded();
  ASSERT_TRUE(sim.platform.script().pendingSteps().empty()) << caller();
  ASSERT_EQ(text().size(), 60u);
  EXPECT_EQ(text()[1], "new");
  EXPECT_EQ(text()[2], "line 2");
  EXPECT_EQ(text()[59], "line 59");
  // One past the last line: 60 lines leave the next index at 61.
  EXPECT_EQ(session.nextLineIndex, 61);
  EXPECT_THAT(seenAfter("new\r\n"), Not(HasSubstr("3  : ")));
  EXPECT_THAT(seenAfter("BEFORE line #: 1\r\n"), Not(HasSubstr("BETWEEN")));
  EXPECT_THAT(seenAfter(prompt + "C"), HasSubstr("--- No More Room ---"));
}

// The word wrap would carry the end of the last line into the LINE EDITOR prompt, where it would be
// lost: the last line that fits takes 68 characters and refuses more.
TEST_F(LineEditorMenu, TheLastLineStopsAt68CharactersInEntryAndInsert) {
  // 75 characters, of which 68 fit: the line ends in "wrappin", and the 7 left over, "g words",
  // are refused with one bell each.
  const std::string typed = std::string(60, 'a') + " wrapping words";
  load(numbered(59));
  when(prompt, "I");
  when("BEFORE line #: ", "1\r");
  when("(Y/n)? ", "y");
  when(label(1), typed + "\r");
  when(prompt, "D");
  when("Delete from line: ", "60\r");
  when("  Delete to line: ", "60\r");
  when("(Y/n)? ", "y");
  when(prompt, "C");
  when(label(60), typed + "\r");
  when(prompt, "S");
  editLoaded();
  ASSERT_TRUE(sim.platform.script().pendingSteps().empty()) << caller();
  ASSERT_EQ(text().size(), 60u);
  EXPECT_EQ(text()[0], typed.substr(0, 68));
  EXPECT_EQ(text()[1], "line 1");
  EXPECT_EQ(text()[59], typed.substr(0, 68));
  EXPECT_THAT(caller(), HasSubstr(typed.substr(0, 68) + std::string(7, '\a') + "\r\n--- No More Room ---"));
}

// A reply that goes out by mail shows an empty line before the message answered.
TEST_F(LineEditorMenu, ReplyContextShownByO) {
  b.files().writeAll("REPLY.TXT", "Original message\r\nsecond line\r\n");
  load({"x"});
  when(prompt, "O");
  // Needs whenSeen itself, since replyByMail must change only once the first O has been answered.
  // That way one run shows the context both without and with the extra empty line.
  sim.platform.script().whenSeen(SimSide::caller, prompt, [this] {
    draft.replyByMail = true;
    sim.line().callerTypes("O");
  });
  when(prompt, "S");
  // Set after the fixture has built the session from draft, so the test relies on the editor
  // seeing later changes to draft.
  draft.replyContext = "REPLY.TXT";
  editLoaded();
  const std::string shown = "Original message\r\nsecond line\r\n\r\n[60 mins] " + prompt;
  EXPECT_THAT(caller(), HasSubstr(prompt + "O\r\n\r\n" + shown + "O\r\n\r\n\r\n" + shown + "S"));
}

TEST_F(LineEditorMenu, WithoutAReplyContextOShowsNothing) {
  load({"x"});
  when(prompt, "O");
  when(prompt, "S");
  editLoaded();
  EXPECT_THAT(caller(), HasSubstr(prompt + "O\r\n\r\n[60 mins] " + prompt + "S"));
}

// The help text must show twice, once for the question mark and once for Enter, while Z gives the
// error line and leaves the text alone.
TEST_F(LineEditorMenu, HelpByQuestionMarkAndEnterAndUnknownKeys) {
  b.files().writeAll("EDM", "Line editor help\r\n");
  load({"x"});
  when(prompt, "?");
  when(prompt, "\r");
  when(prompt, "Z");
  when(prompt, "S");
  editLoaded();
  EXPECT_EQ(count(caller(), "Line editor help\r\n"), 2);
  EXPECT_THAT(caller(), HasSubstr(prompt + "Z\r\n\r\nInvalid command. Press ? for help menu.\r\n"));
  EXPECT_THAT(text(), ElementsAre("x"));
}

// 30 lines and a page of 22: "L" and "P" hold at the more prompt; SPACE there stops the listing.
struct PagingCase {
  const char* name;
  std::string key;
  std::string label21;   // how line 21 shows
  std::string atMore;
  bool allShown;
};
// Lets GoogleTest name the case in a failure message instead of dumping its bytes.
void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class Paging : public EditorTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, ThePageEndsAtTheMorePromptAndSpaceAborts) {
  const PagingCase& c = GetParam();
  load(numbered(30));
  when(prompt, c.key);
  // Only L asks where to start; P begins at once, and a step for that question would block the
  // script.
  if (c.key == "L") when("List from line: 1", "\r");
  when("More", c.atMore);
  when(prompt, "S");
  editLoaded();
  ASSERT_TRUE(sim.platform.script().pendingSteps().empty()) << caller();
  const std::string listing = seenAfter(prompt + c.key);
  EXPECT_THAT(listing, HasSubstr(c.label21 + "line 21\r\nMore"));
  EXPECT_THAT(listing, Not(HasSubstr("line 22\r\nMore")));
  EXPECT_EQ(listing.find("line 30") != std::string::npos, c.allShown);
  // Neither a finished nor an aborted listing may change the text.
  EXPECT_EQ(text(), numbered(30));
}

INSTANTIATE_TEST_SUITE_P(Keys, Paging,
                         ::testing::Values(PagingCase{"listGoesOn", "L", "21 : ", "\r", true},
                                           PagingCase{"listAborted", "L", "21 : ", " ", false},
                                           PagingCase{"printGoesOn", "P", "\r\n", "\r", true},
                                           PagingCase{"printAborted", "P", "\r\n", " ", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares raw bytes, because the colour codes are what is tested. Delete is answered No so that
// both lines are still there for L to show in colour.
TEST_F(LineEditorMenu, PromptColours) {
  ansi();
  load({"one", "two"});
  when(prompt, "D");
  when("Delete from line: ", "1\r");
  when("  Delete to line: ", "2\r");
  when("(Y/n)? ", "n");
  when(prompt, "L");
  when("List from line: 1", "\r");
  when(prompt, "S");
  editLoaded();
  auto c = [this](Colour k) { return colour(b, k); };
  const std::string& bytes = callerBytes();
  EXPECT_THAT(bytes, HasSubstr("\r\n" + c(Colour::brightGreen) + "Delete from line: "));
  EXPECT_THAT(bytes, HasSubstr(c(Colour::brightYellow) + "DELETE lines 1 through 2" + c(Colour::brightGreen) + " (Y/n)? "));
  EXPECT_THAT(bytes, HasSubstr(c(Colour::brightRed) + "1  : " + c(Colour::brightWhite) + "one\r\n"));
}

// The sysop's F1 at the prompt chats and the prompt returns; in the middle of a line the chat keeps
// what was typed so far, and the line goes on after it.
TEST_F(LineEditorMenu, SysopChatAtThePromptAndInTheMiddleOfALine) {
  // F1 opens the chat and F2 closes it. "half a " is awaited twice: first as the echo of the
  // typing, then as the line shown again after the chat, where "line" completes it.
  declineScreenEditor();
  when(label(1), "half a ");
  sim.platform.script().whenSeen(SimSide::caller, "half a ", [this] { sim.console().pressExtended(keys::F1); });
  sim.platform.script().whenSeen(SimSide::caller, "OnLine: ", [this] { sim.console().pressExtended(keys::F2); });
  when("half a ", "line\r");
  when(label(2), "\r");
  sim.platform.script().whenSeen(SimSide::caller, prompt, [this] { sim.console().pressExtended(keys::F1); });
  sim.platform.script().whenSeen(SimSide::caller, "OnLine: ", [this] { sim.console().pressExtended(keys::F2); });
  when(prompt, "S");
  compose();
  EXPECT_THAT(text(), ElementsAre("half a line"));
  // One greeting for each chat, the one within the line and the one at the prompt.
  EXPECT_EQ(count(caller(), "System Operator OnLine:"), 2);
  EXPECT_THAT(caller(), HasSubstr("OFFLINE.\r\n1  : half a line\r\n"));
}

}  // namespace
}  // namespace orva
