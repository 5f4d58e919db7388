#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen_editor_fixture.h"

namespace orva {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using ScreenEditor = ScreenEditorTest;

std::string placed(std::string row, int column, const std::string& text) {
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row;
}

// The frame as both screens show it, with the page's labels and its text where the keys put it.
TEST_F(ScreenEditor, FrameLabelsAndTextOnBothScreens) {
  writeAndSave("Dear Ada,\r\rthe engine works.");
  compose();
  EXPECT_THAT(text(), ElementsAre("Dear Ada,", " ", "the engine works."));
  EXPECT_TRUE(composed.has_value());
  const std::string blank(80, ' ');
  std::vector<std::string> expected(25, blank);
  expected[1] = placed(placed(placed(placed(blank, 5, "TO : "), 10, "Ada Lovelace"), 35, "SUBJECT: "), 44,
                       "Analytical engines");
  for (int n = 1; n <= 20; ++n) {
    std::string label = std::to_string(n);
    label = std::string(2 - label.size(), ' ') + label + ": ";
    expected[static_cast<std::size_t>(n + 2)] = placed(blank, 1, label);
  }
  expected[3] = placed(expected[3], 5, "Dear Ada,");
  expected[5] = placed(expected[5], 5, "the engine works.");
  expected[23] = placed(blank, 8, "    ORVA Screen Editor v1.0 - 100 Lines Max - ESCape to Exit  ");
  expected[24] = placed(blank, 1, menu);
  // Row 1 is the local status line.
  EXPECT_EQ(std::vector<std::string>(localRows.begin() + 1, localRows.end()),
            std::vector<std::string>(expected.begin() + 1, expected.end()));
  EXPECT_EQ(callerRows, expected);
  EXPECT_THAT(caller(), HasSubstr("ANSI Screen Editor (N/y)? Yes\r\n"));
}

TEST_F(ScreenEditor, ColoursOfTheFrameAndTheTypedText) {
  ansi();
  writeAndSave("x");
  compose();
  const std::string magenta = colour(b, Colour::brightMagenta), white = colour(b, Colour::brightWhite);
  EXPECT_THAT(callerBytes(), HasSubstr(colour(b, Colour::brightYellow) + "\r\nANSI Screen Editor " +
                                       colour(b, Colour::brightGreen) + "(N/y)? "));
  EXPECT_THAT(callerBytes(), HasSubstr(magenta + "\x1b[2;5HTO : " + white + "Ada Lovelace\x1b[2;35H" + magenta +
                                       "SUBJECT: " + white + "Analytical engines"));
  EXPECT_THAT(callerBytes(), HasSubstr(colour(b, Colour::brightCyan) + "\x1b[24;8H    ORVA Screen Editor"));
  EXPECT_THAT(callerBytes(), HasSubstr(colour(b, Colour::brightYellow) + "\x1b[4;1H 1: \r\n 2: \r\n"));
  EXPECT_THAT(callerBytes(), HasSubstr(colour(b, Colour::brightGreen) + menu + colour(b, Colour::brightYellow)));
}

// Without ANSI the caller gets no colour but every cursor sequence; the local screen has its colours.
TEST_F(ScreenEditor, NoColoursForACallerWithoutAnsiButTheLocalScreenHasThem) {
  writeAndSave("x");
  compose();
  EXPECT_EQ(callerBytes().find("\x1b[0;"), std::string::npos);
  EXPECT_THAT(callerBytes(), HasSubstr("\x1b[4;5H"));
  EXPECT_EQ(localAtMenu.cell(2, 5).attr, 0x0D);    // bright magenta
  EXPECT_EQ(localAtMenu.cell(2, 10).attr, 0x0F);   // bright white
  EXPECT_EQ(localAtMenu.cell(4, 1).attr, 0x0E);    // bright yellow
  EXPECT_EQ(localAtMenu.cell(4, 5).attr, 0x0F);
  EXPECT_EQ(localAtMenu.cell(24, 12).attr, 0x0B);  // bright cyan
}

struct WrapCase {
  const char* name;
  std::string keys;
  std::vector<std::string> text;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WordWrap : public ScreenEditorTest, public ::testing::WithParamInterface<WrapCase> {};

const std::string seventy = [] {
  std::string s;
  for (int i = 0; i < 7; ++i) s += "abcdefghi ";
  return s;
}();
const std::string right73(73, '\x12');   // Ctrl-R, one more than column 5 to column 78 needs

TEST_P(WordWrap, TheWordMovesToTheNextRowAndNothingTypedIsLost) {
  const WrapCase& c = GetParam();
  writeAndSave(c.keys);
  compose();
  EXPECT_EQ(text(), c.text);
  EXPECT_EQ(textOf(callerRows, 4), c.text[0]);
  EXPECT_EQ(textOf(callerRows, 5), c.text[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordWrap,
    ::testing::Values(
        // The word overwrites the start of the next row; the rest of that row stays.
        WrapCase{"overwritesTheNextRow", "\rZZZZZZZZZZ\x14" + seventy + "wrapped",
                 {seventy.substr(0, 69), "wrappedZZZ"}},
        WrapCase{"aBlankAtTheWrapColumnOnlyMovesOn", std::string(71, 'a') + " b", {std::string(71, 'a'), "b"}},
        WrapCase{"aWordOf25Moves", std::string(46, 'a') + " " + std::string(27, 'b'),
                 {std::string(46, 'a'), std::string(27, 'b')}},
        // A run too long to carry breaks at the wrap column.
        WrapCase{"aLongerRunIsSplit", std::string(80, 'x'), {std::string(71, 'x'), std::string(9, 'x')}},
        WrapCase{"atColumn77", "x" + right73.substr(0, 71) + "yz", {"x", "yz"}},
        WrapCase{"atColumn78", "x" + right73 + "yz", {"x", "yz"}},
        // Two blanks inserted at the start push "bc" to columns 76 and 77; End, then "d" at column 78.
        WrapCase{"aWordBeforeColumn78GoesWithIt", std::string(68, 'a') + " bc\x13" + std::string(2, '\0') + "\x05" "d",
                 {"  " + std::string(68, 'a'), "bcd"}}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> blanks(int count) { return std::vector<std::string>(static_cast<std::size_t>(count), " "); }

// Enter on row 23 opens page 2 at row 4; Up on its row 4 goes back to row 23 of page 1.
TEST_F(ScreenEditor, EnterOnRow23OpensThePageAfterAndUpOnRow4TheOneBefore) {
  writeAndSave("first" + std::string(19, '\r') + "last\rpage two\x15L");
  compose();
  std::vector<std::string> expected = {"first"};
  for (const std::string& line : blanks(18)) expected.push_back(line);
  expected.push_back("Last");
  expected.push_back("page two");
  EXPECT_EQ(text(), expected);
  EXPECT_EQ(callerRows[3].substr(0, 9), " 1: first");
  EXPECT_EQ(callerRows[22].substr(0, 8), "20: Last");
  EXPECT_THAT(callerBytes(), HasSubstr("\x1b[4;1H21: \r\n22: "));
  EXPECT_EQ(callerBells(), 0);
}

TEST_F(ScreenEditor, PageUpOnPage1PutsTheCursorAtRow4AndBeeps) {
  writeAndSave("\r\r\rabc\x10X");
  compose();
  EXPECT_THAT(text(), ElementsAre("X", " ", " ", "abc"));
  EXPECT_EQ(callerBells(), 1);
}

// Page 5 is the last; line 100 takes no character past column 75.
TEST_F(ScreenEditor, NoPageAfterTheFifthAndNoWrapOnLine100) {
  writeAndSave(std::string(5, '\x0e') + std::string(71, 'y') + "zz");
  compose();
  std::vector<std::string> expected = blanks(99);
  expected.push_back(std::string(71, 'y'));
  EXPECT_EQ(text(), expected);
  EXPECT_EQ(callerRows[3].substr(0, 4), "81: ");
  EXPECT_EQ(callerRows[22].substr(0, 4), "00: ");
  EXPECT_EQ(callerBells(), 3);
}

// Lines 21 to 23 written, page 1 left empty: the empty lines before them become one blank each.
TEST_F(ScreenEditor, ATextOnPage2OnlySavesWithBlankLinesBeforeIt) {
  writeAndSave("\x0e" "a\rb\rc");
  compose();
  std::vector<std::string> expected = blanks(20);
  for (const char* line : {"a", "b", "c"}) expected.push_back(line);
  EXPECT_EQ(text(), expected);
  EXPECT_TRUE(composed.has_value());
}

TEST_F(ScreenEditor, SavingNothingCountsAsAbort) {
  writeAndSave("\r\r  \x19");
  compose();
  EXPECT_THAT(text(), IsEmpty());
  EXPECT_FALSE(composed.has_value());
  EXPECT_EQ(callerBells(), 1);
}

// Abort empties the buffer; the next composition of the call starts on an empty page.
TEST_F(ScreenEditor, AbortThrowsTheTextAwayAndTheNextTextStartsEmpty) {
  accept("secret plans\x1b");
  when(menu, "a");
  when("[ABORTED]", "");
  accept("new\x1b");
  atMenu("S");
  composed = composeText(b, draft);
  EXPECT_FALSE(composed.has_value());
  EXPECT_THAT(text(), IsEmpty());
  EXPECT_THAT(caller(), HasSubstr(std::string(menu) + "A\r\n\r\n[ABORTED]\r\n"));
  compose();
  EXPECT_THAT(text(), ElementsAre("new"));
  EXPECT_EQ(textOf(callerRows, 4), "new");
  EXPECT_FALSE(sim.console().cursorVisible());
}

// Any other key at the menu beeps and asks again, a cursor key too; C and H go back to the place
// where the cursor stood. A cursor key ends the help and leaves nothing of its sequence behind.
TEST_F(ScreenEditor, MenuContinueHelpAndOtherKeys) {
  accept("abc\x1b");
  when(menu, "x");
  when(menu, "\x1b[A");
  when(menu, "c");
  when("C", "d\x1b");
  when(menu, "H");
  when("PRESS [ENTER] TO RESUME EDITING.", "\x1b[A");   // any key, read whole
  when("Analytical engines", "e\x1b");
  atMenu("S");
  compose();
  EXPECT_THAT(text(), ElementsAre("abcde"));
  EXPECT_EQ(callerBells(), 2);
  EXPECT_THAT(caller(), HasSubstr("\r\nORVA Screen Editor Command Help\r\n\r\nCRSR Control Keys OR: Ctrl-U = CrsrUp,"));
  EXPECT_THAT(caller(), HasSubstr("Word Wrap occurs at column 78.\r\n"
                                  "Word Wrap does not insert text on next line, it overwrites it.\r\n\r\n"
                                  "PRESS [ENTER] TO RESUME EDITING."));
  // The menu line erased after C, before the text went on.
  EXPECT_THAT(callerBytes(), HasSubstr("C\x1b[25;1H" + std::string(50, ' ') + "\x1b[4;8Hd"));
}

struct LossCase {
  const char* name;
  bool atMenu;
};
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class CarrierLoss : public ScreenEditorTest, public ::testing::WithParamInterface<LossCase> {};

// The call ends and nothing comes back to be stored: not even the pages already taken in.
TEST_P(CarrierLoss, EndsTheCallAndHandsBackNoText) {
  accept("page one\x0e" "page two" + std::string(GetParam().atMenu ? "\x1b" : ""));
  when(GetParam().atMenu ? menu : "page two", "");
  sim.platform.script().whenSeen(SimSide::caller, "", [this] { sim.line().dropCarrier(); });
  compose(true);
  EXPECT_THAT(sim.console().plainText(), HasSubstr("LOST CARRIER"));
  EXPECT_FALSE(sim.console().cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, CarrierLoss,
                         ::testing::Values(LossCase{"whileEditing", false}, LossCase{"atTheMenu", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sysop writes alone at the local keyboard: ESC opens the menu at once, the cursor shows.
TEST_F(ScreenEditor, ALocalSessionWritesWithTheLocalKeys) {
  b.out.localOnly = true;
  auto local = [this](const std::string& seen, const std::function<void()>& keys) {
    sim.platform.script().whenSeen(SimSide::local, seen, keys);
  };
  local(screenEditorQuestion, [this] {
    sim.console().press("Y" "Note to self");
    sim.console().pressExtended(keys::Home);
    sim.console().press("n");
    sim.console().pressExtended(keys::Down);
    sim.console().press("more\x1b");
  });
  bool cursorShown = false;
  local(menu, [this, &cursorShown] {
    cursorShown = sim.console().cursorVisible();
    sim.console().press("s");
  });
  compose();
  EXPECT_THAT(text(), ElementsAre("note to self", " more"));
  EXPECT_TRUE(cursorShown);
  EXPECT_FALSE(sim.console().cursorVisible());
  EXPECT_EQ(callerBytes(), "");
}

}  // namespace
}  // namespace orva
