// Every key of the screen editor, as the caller's control keys, the caller's ANSI sequences and the
// local keyboard's keys spell it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen_editor_fixture.h"

namespace orva {
namespace {

using ::testing::ElementsAre;

// Three rows typed; the cursor then stands on row 6 right after "qrstuvwx" (column 13). After the
// key a "#" marks where the cursor went.
const std::string threeRows = "abcdefgh\rijklmnop\rqrstuvwx";

std::vector<std::string> withThirdRow(const std::string& third) { return {"abcdefgh", "ijklmnop", third}; }
std::vector<std::string> withLine(std::vector<std::string> text, int n, const std::string& line) {
  text.resize(std::max(text.size(), static_cast<std::size_t>(n)), " ");
  text[static_cast<std::size_t>(n - 1)] = line;
  return text;
}

// What each key does from there.
const std::map<std::string, std::vector<std::string>> outcomes = {
    {"up", {"abcdefgh", "ijklmnop#", "qrstuvwx"}},
    {"down", withLine(withThirdRow("qrstuvwx"), 4, "        #")},
    {"left", withThirdRow("qrstuvw#")},
    {"right", withThirdRow("qrstuvwx #")},
    {"home", withThirdRow("#rstuvwx")},
    {"homeThenEnd", withThirdRow("qrstuvwx#")},
    {"top", {"#bcdefgh", "ijklmnop", "qrstuvwx"}},
    {"bottom", withLine(withThirdRow("qrstuvwx"), 20, "#")},
    {"pageUp", {"#bcdefgh", "ijklmnop", "qrstuvwx"}},
    {"pageDown", withLine(withThirdRow("qrstuvwx"), 21, "#")},
    {"backspace", withThirdRow("qrstuvw#")},
    {"twoLeftThenInsert", withThirdRow("qrstuv#wx")},
    {"twoLeftThenDelete", withThirdRow("qrstuv#")},
    {"clearLine", withThirdRow("#")},
    {"tab", withThirdRow("qrstuvwx        #")},
};

struct KeyCase {
  std::string outcome;
  const char* spelling;
  bool local;
  std::string keys;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.outcome << "_" << c.spelling; }

class EditorKeys : public ScreenEditorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditorKeys, MoveOrEditAsTheTableSays) {
  const KeyCase& c = GetParam();
  accept(threeRows);
  if (c.local) {
    sim.platform.script().whenSeen(SimSide::caller, "qrstuvwx", [this, &c] { sim.console().press(c.keys + "#\x1b"); });
  } else {
    when("qrstuvwx", c.keys + "#\x1b");
  }
  atMenu("S");
  compose();
  EXPECT_EQ(text(), outcomes.at(c.outcome));
  EXPECT_EQ(callerBells(), c.outcome == "pageUp" ? 1 : 0);
  // Whatever the key, the caller's screen shows what the local one holds.
  EXPECT_EQ(std::vector<std::string>(callerRows.begin() + 1, callerRows.end()),
            std::vector<std::string>(localRows.begin() + 1, localRows.end()));
}

std::string extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }
std::string twice(const std::string& keys) { return keys + keys; }

INSTANTIATE_TEST_SUITE_P(
    Control, EditorKeys,
    ::testing::Values(KeyCase{"up", "ctrlU", false, "\x15"}, KeyCase{"down", "ctrlD", false, "\x04"},
                      KeyCase{"left", "ctrlL", false, "\x0c"}, KeyCase{"right", "ctrlR", false, "\x12"},
                      KeyCase{"home", "ctrlS", false, "\x13"}, KeyCase{"homeThenEnd", "ctrlE", false, "\x13\x05"},
                      KeyCase{"top", "ctrlT", false, "\x14"}, KeyCase{"bottom", "ctrlB", false, "\x02"},
                      KeyCase{"pageUp", "ctrlP", false, "\x10"}, KeyCase{"pageDown", "ctrlN", false, "\x0e"},
                      KeyCase{"backspace", "ctrlH", false, "\x08"},
                      KeyCase{"twoLeftThenInsert", "zeroByte", false, std::string("\x0c\x0c") + '\0'},
                      KeyCase{"twoLeftThenDelete", "del127", false, "\x0c\x0c\x7f"},
                      KeyCase{"clearLine", "ctrlY", false, "\x19"}, KeyCase{"tab", "tab", false, "\t"}),
    [](const auto& info) { return info.param.outcome + "_" + info.param.spelling; });

INSTANTIATE_TEST_SUITE_P(
    Ansi, EditorKeys,
    ::testing::Values(KeyCase{"up", "escA", false, "\x1b[A"}, KeyCase{"down", "escB", false, "\x1b[B"},
                      KeyCase{"left", "escD", false, "\x1b[D"}, KeyCase{"right", "escC", false, "\x1b[C"},
                      KeyCase{"home", "escH", false, "\x1b[H"}, KeyCase{"homeThenEnd", "escK", false, "\x1b[H\x1b[K"},
                      // What terminals of today send besides.
                      KeyCase{"up", "ss3A", false, "\x1bOA"}, KeyCase{"up", "withModifier", false, "\x1b[1;5A"},
                      KeyCase{"homeThenEnd", "vt", false, "\x1b[1~\x1b[4~"},
                      KeyCase{"homeThenEnd", "xterm", false, "\x1b[H\x1b[F"},
                      KeyCase{"pageUp", "vt", false, "\x1b[5~"}, KeyCase{"pageDown", "vt", false, "\x1b[6~"},
                      KeyCase{"twoLeftThenInsert", "vt", false, "\x1b[D\x1b[D\x1b[2~"},
                      KeyCase{"twoLeftThenDelete", "vt", false, "\x1b[D\x1b[D\x1b[3~"}),
    [](const auto& info) { return info.param.outcome + "_" + info.param.spelling; });

INSTANTIATE_TEST_SUITE_P(
    Local, EditorKeys,
    ::testing::Values(KeyCase{"up", "up", true, extended(keys::Up)}, KeyCase{"down", "down", true, extended(keys::Down)},
                      KeyCase{"left", "left", true, extended(keys::Left)},
                      KeyCase{"right", "right", true, extended(keys::Right)},
                      KeyCase{"home", "home", true, extended(keys::Home)},
                      KeyCase{"homeThenEnd", "end", true, extended(keys::Home) + extended(keys::End)},
                      KeyCase{"pageUp", "pgUp", true, extended(keys::PgUp)},
                      KeyCase{"pageDown", "pgDn", true, extended(keys::PgDn)},
                      KeyCase{"twoLeftThenInsert", "ins", true, twice(extended(keys::Left)) + extended(keys::Ins)},
                      KeyCase{"twoLeftThenDelete", "del", true, twice(extended(keys::Left)) + extended(keys::Del)},
                      KeyCase{"top", "ctrlT", true, "\x14"}, KeyCase{"backspace", "backspace", true, "\x08"},
                      KeyCase{"clearLine", "ctrlY", true, "\x19"}, KeyCase{"tab", "tab", true, "\t"}),
    [](const auto& info) { return info.param.outcome + "_" + info.param.spelling; });

using EditorKeyEdges = ScreenEditorTest;

// A row of 73 characters takes no blank more; Del at column 78 changes nothing.
TEST_F(EditorKeyEdges, InsOnAFullRowBeepsAndDelAtColumn78DoesNothing) {
  const std::string typed = std::string(40, 'a') + " " + std::string(30, 'b');   // 71 characters
  // Home and two blanks make the row full; the third beeps. End goes to column 78.
  writeAndSave(typed + "\x13" + std::string(3, '\0') + "\x05\x7f" "\x1b[3~");
  compose();
  EXPECT_THAT(text(), ElementsAre("  " + typed));
  EXPECT_EQ(callerBells(), 1);
}

// Tab stops every eighth column from column 5: 13, 21, ... 69; from column 68 on a tab stays.
TEST_F(EditorKeyEdges, TabStops) {
  writeAndSave("a\tb\tc\r" + std::string(62, 'x') + "\t1\t2\r" + std::string(63, 'y') + "\t3");
  compose();
  EXPECT_THAT(text(), ElementsAre("a       b       c", std::string(62, 'x') + "  12", std::string(63, 'y') + "3"));
}

TEST_F(EditorKeyEdges, EndOnAnEmptyRowGoesToColumn5) {
  writeAndSave("\x14\x05X");
  compose();
  EXPECT_THAT(text(), ElementsAre("X"));
}

// ESC [ A cut between reads: each byte may come up to a tenth of a second after the one before.
TEST_F(EditorKeyEdges, ASequenceSplitAcrossReadsIsStillACursorKey) {
  when(screenEditorQuestion, "Yab\rcd");
  sim.platform.script().whenSeen(SimSide::caller, "cd", [this] {
    sim.line().callerTypes("\x1b");
    sim.clock().scheduleIn(0.06, [this] { sim.line().callerTypes("["); });
    sim.clock().scheduleIn(0.12, [this] { sim.line().callerTypes("AX\x1b"); });
  });
  atMenu("S");
  compose();
  EXPECT_THAT(text(), ElementsAre("abX", "cd"));
}

// A lone ESC opens the menu a tenth of a second later; an ESC followed by something no key sends is
// dropped whole.
TEST_F(EditorKeyEdges, ALoneEscOpensTheMenuAndUnknownSequencesAreDropped) {
  double typedAt = 0, menuAt = 0;
  when(screenEditorQuestion, "Yab\x1b[20~\x1bxcd");
  sim.platform.script().whenSeen(SimSide::caller, "cd", [this, &typedAt] {
    typedAt = sim.clock().elapsed();
    sim.line().callerTypes("\x1b");
  });
  sim.platform.script().whenSeen(SimSide::caller, menu, [this, &menuAt] {
    menuAt = sim.clock().elapsed();
    sim.line().callerTypes("S");
  });
  compose();
  EXPECT_THAT(text(), ElementsAre("abcd"));
  EXPECT_GE(menuAt - typedAt, 0.1 - 1e-9);
  EXPECT_LT(menuAt - typedAt, 0.2);
}

}  // namespace
}  // namespace orva
