/*
 * Follows composeText from the declined screen editor through numbered line entry to the LINE
 * EDITOR prompt. The tests queue what is typed at each label, end entry with an empty line, and
 * then save, abort or continue. They check the resulting text along with the banner, labels,
 * colours, word wrap and line limits. An abandoned text is told from an empty one by whether
 * composed holds a value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"

namespace orva {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The banner for a limit of 60, which the fixture's access "AB12" gives a caller on the line.
const std::string banner60 =
    "\r\n60 line input limit. Press (RETURN) alone on a line to end.\r\n"
    "Word wrap will occur automatically at the end of each line.\r\n\r\n";

using LineEntry = EditorTest;

TEST_F(LineEntry, LinesThenSaveKeepTheTextWithTheLabelsAsShown) {
  declineScreenEditor();
  // The empty last string is Enter alone at label 3; it ends entry and is not kept as a line.
  typeLines(1, {"Hello there,", "second line", ""});
  when("LINE EDITOR: ", "S");
  compose();
  EXPECT_THAT(text(), ElementsAre("Hello there,", "second line"));
  EXPECT_TRUE(composed.has_value());
  EXPECT_EQ(b.edit.editLineLimit, 60);
  EXPECT_THAT(caller(), HasSubstr(banner60 + "1  : Hello there,\r\n2  : second line\r\n3  : \r\n"));
  // The screen editor is offered first; No leads straight to line entry.
  EXPECT_THAT(caller(), ::testing::StartsWith("\r\nANSI Screen Editor (N/y)? No\r\n" + banner60));
  EXPECT_THAT(caller(), HasSubstr("\r\n[60 mins] LINE EDITOR: S"));
}

TEST_F(LineEntry, ColoursOfTheBannerAndTheLabel) {
  declineScreenEditor();
  ansi();
  typeLines(1, {"x", ""});
  when("LINE EDITOR: ", "S");
  compose();
  const std::string yellow = colour(b, Colour::brightYellow), magenta = colour(b, Colour::brightMagenta);
  const std::string white = colour(b, Colour::brightWhite);
  // The colour code comes before the line break that opens the banner, not after it.
  EXPECT_THAT(callerBytes(), HasSubstr(yellow + "\r\n60 line input limit."));
  EXPECT_THAT(callerBytes(), HasSubstr(magenta + "1  : " + white + "x"));
}

TEST_F(LineEntry, AnEmptyFirstLineGoesToThePromptAndSavesAnEmptyText) {
  declineScreenEditor();
  typeLines(1, {""});
  when("LINE EDITOR: ", "S");
  compose();
  EXPECT_THAT(text(), IsEmpty());
  // text() is empty for an abandoned text too, so only this shows that the empty text was saved.
  EXPECT_TRUE(composed.has_value());
}

// A reply to the abort question, and whether it must throw the text away.
struct AbortCase {
  const char* name;
  std::string answer;
  bool abandoned;
};
void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }

class AbortAnswers : public EditorTest, public ::testing::WithParamInterface<AbortCase> {};

TEST_P(AbortAnswers, OnlyYesThrowsTheTextAway) {
  const AbortCase& c = GetParam();
  declineScreenEditor();
  typeLines(1, {"keep me", ""});
  when("LINE EDITOR: ", "A");
  when("Abort (N/y)? ", c.answer);
  // The prompt comes back only when the text is kept. Queued for the other case as well, this step
  // would stay pending and fail the check in compose().
  if (!c.abandoned) when("LINE EDITOR: ", "S");
  compose();
  EXPECT_EQ(!composed.has_value(), c.abandoned);
  if (c.abandoned) {
    EXPECT_THAT(text(), IsEmpty());
  } else {
    EXPECT_THAT(text(), ElementsAre("keep me"));
  }
}

// Enter takes the default No, and "a" shows that a key other than y does not abandon the text.
INSTANTIATE_TEST_SUITE_P(Answers, AbortAnswers,
                         ::testing::Values(AbortCase{"yes", "y", true}, AbortCase{"no", "n", false},
                                           AbortCase{"enterMeansNo", "\r", false}, AbortCase{"abort", "a", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The red code is expected twice, before the word and again before the choices.
TEST_F(LineEntry, AbortQuestionInRed) {
  declineScreenEditor();
  ansi();
  typeLines(1, {""});
  when("LINE EDITOR: ", "A");
  when("Abort (N/y)? ", "y");
  compose();
  const std::string red = colour(b, Colour::brightRed);
  EXPECT_THAT(callerBytes(), HasSubstr("\r\n" + red + "Abort" + red + " (N/y)? "));
}

// A long line wraps: the unfinished word leaves line 1 and starts line 2.
TEST_F(LineEntry, WordWrapCarriesTheWordToTheNextNumberedLine) {
  declineScreenEditor();
  const std::string first = std::string(60, 'a') + " wrapping";   // the 69th character is the "g"
  when(label(1), first + " on\r");
  when(label(3), "\r");
  when("LINE EDITOR: ", "S");
  compose();
  EXPECT_THAT(text(), ElementsAre(std::string(60, 'a') + " ", "wrapping on"));
  EXPECT_THAT(caller(), HasSubstr("\r\n2  : wrapping on\r\n"));
}

// A kind of session and the number of lines it may hold.
struct LimitCase {
  const char* name;
  bool local;
  std::string access;
  int limit;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class Limits : public EditorTest, public ::testing::WithParamInterface<LimitCase> {};

// Ten lines before the limit the caller is warned; at the limit entry stops, and "C" stops again.
TEST_P(Limits, WarningNoMoreRoomAndContinueAgain) {
  const LimitCase& c = GetParam();
  b.user.effectiveMessageAccess = c.access;
  if (c.local) b.out.localOnly = true;
  std::vector<std::string> lines;
  for (int n = 1; n <= c.limit; ++n) lines.push_back("line " + std::to_string(n));
  // Stands in for when(), which types only on the caller's line: a local session is watched on the
  // local screen and answered from the console keyboard. The keys are captured by value because
  // the steps run later, inside composeText.
  auto typeAt = [&](const std::string& text, const std::string& keys) {
    sim.platform.script().whenSeen(c.local ? SimSide::local : SimSide::caller, text,
                                   [this, keys, &c] {
                                     if (c.local) sim.console().press(keys);
                                     else sim.line().callerTypes(keys);
                                   });
  };
  typeAt(screenEditorQuestion, "N");
  for (int n = 1; n <= c.limit; ++n) typeAt(label(n), lines[static_cast<std::size_t>(n - 1)] + "\r");
  typeAt("LINE EDITOR: ", "C");
  typeAt("LINE EDITOR: ", "S");
  // Called directly with the fixture's session, so that nextLineIndex can be read afterwards.
  // Unlike compose(), this does not catch HangUp, so an idle time-out ends the test as a failure.
  composed = composeText(b, session);
  EXPECT_TRUE(sim.platform.script().pendingSteps().empty());
  EXPECT_EQ(text(), lines);
  EXPECT_EQ(session.nextLineIndex, c.limit + 1);
  const std::string& seen = c.local ? sim.console().plainText() : caller();
  EXPECT_THAT(seen, HasSubstr("\r\n" + std::to_string(c.limit) + " line input limit."));
  // The local screen carries the status line and the block cursor between the keys: the order of the
  // lines is checked on the caller's side.
  if (!c.local) {
    const std::string warned = label(c.limit - 10) + "line " + std::to_string(c.limit - 10) + "\r\n--- 10 Lines Remaining ---\r\n";
    EXPECT_THAT(seen, HasSubstr(warned));
    const std::string full = label(c.limit) + "line " + std::to_string(c.limit) + "\r\n--- No More Room ---\r\n\r\n";
    EXPECT_THAT(seen, HasSubstr(full));
    EXPECT_THAT(seen, HasSubstr("LINE EDITOR: C\r\n--- No More Room ---\r\n"));
  }
  // The full message comes once when the last line is entered and once for C, while C does not
  // repeat the warning.
  EXPECT_EQ(count(seen, "--- No More Room ---"), 2);
  EXPECT_EQ(count(seen, "--- 10 Lines Remaining ---"), 1);
}

// The second case differs from the first only by the 6 in its access, the third only by being
// local; either one raises the limit from 60 to 250.
INSTANTIATE_TEST_SUITE_P(Sessions, Limits,
                         ::testing::Values(LimitCase{"caller", false, "AB12", 60},
                                           LimitCase{"longMessages", false, "AB126", 250},
                                           LimitCase{"local", true, "AB12", 250}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orva
