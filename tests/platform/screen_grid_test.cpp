/*
 * Feeds byte strings to a ScreenGrid, an 80 by 25 text screen in memory, and checks where the
 * cursor ends, what the cells hold and what was scrolled or rung. Rows and columns count from 1.
 * Cursor movement is covered by a table of named cases, colours by a second table, and erasing,
 * wrapping and scrolling by tests of their own. The last group splits the same bytes in different
 * ways, because feed() keeps its state between calls and the result must not depend on the split.
 */
#include "platform/screen_grid.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

// The bytes are a std::string so that a case can hold NULs, and row and column are where the
// cursor must end, counted from 1.
struct CursorCase {
  const char* name;
  std::string bytes;
  int row, column;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of CursorCase.
// Failures then show the case's name and not its raw bytes.
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class ScreenGridCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(ScreenGridCursor, EndsWhereExpected) {
  ScreenGrid grid;
  grid.feed(GetParam().bytes);
  EXPECT_EQ(grid.cursorRow(), GetParam().row);
  EXPECT_EQ(grid.cursorColumn(), GetParam().column);
}

// Wrapping is immediate: 80 characters leave the cursor at row 2, column 1, not waiting at the
// edge. Tab stops are 8 apart, so "ab" and a tab end at 9, while a tab from 79 passes the edge and
// wraps. Moves stop at the borders. The NUL case gives its length, 6, since a plain literal would
// end early, and "\x1b" "7ab" is split because 7, a and b would be read as more hex digits.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ScreenGridCursor,
    ::testing::Values(CursorCase{"text", "abc", 1, 4}, CursorCase{"crlf", "ab\r\ncd", 2, 3},
                      CursorCase{"lfKeepsColumn", "abc\n", 2, 4}, CursorCase{"backspace", "abc\b\b", 1, 2},
                      CursorCase{"backspaceAtLeftEdge", "\b", 1, 1}, CursorCase{"tab", "ab\t", 1, 9},
                      CursorCase{"tabAtEnd", "\x1b[1;79H\t", 2, 1},
                      CursorCase{"position", "\x1b[10;20H", 10, 20}, CursorCase{"positionDefaults", "\x1b[5;5H\x1b[H", 1, 1},
                      CursorCase{"positionF", "\x1b[3;4f", 3, 4}, CursorCase{"rowOnly", "\x1b[7H", 7, 1},
                      CursorCase{"clamped", "\x1b[99;99H", 25, 80}, CursorCase{"up", "\x1b[10;10H\x1b[3A", 7, 10},
                      CursorCase{"upDefault", "\x1b[10;10H\x1b[A", 9, 10}, CursorCase{"upStops", "\x1b[2;1H\x1b[9A", 1, 1},
                      CursorCase{"down", "\x1b[2B", 3, 1}, CursorCase{"downStops", "\x1b[40B", 25, 1},
                      CursorCase{"right", "\x1b[5C", 1, 6}, CursorCase{"rightStops", "\x1b[200C", 1, 80},
                      CursorCase{"left", "\x1b[1;10H\x1b[4D", 1, 6},
                      CursorCase{"saveRestore", "\x1b[4;6H\x1b[s\x1b[20;1Hxyz\x1b[u", 4, 6},
                      CursorCase{"clearHomes", "\x1b[9;9H\x1b[2J", 1, 1},
                      CursorCase{"clearThenLineEnd", "\x1b[2;1H\x1b[0;1;36;40m\x1b[2J\r\n", 2, 1},
                      CursorCase{"wrapAt80", std::string(80, 'x'), 2, 1},
                      CursorCase{"scrollKeepsLastRow", "\x1b[25;1H\r\n\r\n", 25, 1},
                      CursorCase{"formFeedAndNulIgnored", std::string("ab\f\0\0c", 6), 1, 4},
                      CursorCase{"unknownSequenceIgnored", "\x1b[?25l\x1b[3zab", 1, 3},
                      CursorCase{"escapeWithoutBracket", "\x1b" "7ab", 1, 3}),
    [](const auto& info) { return info.param.name; });

TEST(ScreenGrid, TextLandsInCellsWithTheCurrentColour) {
  ScreenGrid grid;
  grid.feed("\x1b[0;1;33;44mHi\x1b[0m!");
  EXPECT_EQ(grid.cell(1, 1).ch, 'H');
  // The high digit is the background, blue = 1; the low one is brown 6 plus 8 for bright = 14, E.
  EXPECT_EQ(grid.cell(1, 1).attr, 0x1E);  // bright yellow (brown + bright) on blue
  EXPECT_EQ(grid.cell(1, 3).ch, '!');
  EXPECT_EQ(grid.cell(1, 3).attr, 0x07);
}

// Attributes use the PC colour order, where red is 4 and blue 1, so 31 gives 04 and 34 gives 01.
// Blink is kept apart from the attribute. Reverse swaps the two colours but leaves the bright bit
// with the foreground: 33;42 is 26 and turns into 62, while 1;7 turns 0F into 78. An empty
// sequence resets and an unknown number changes nothing.
TEST(ScreenGrid, SgrTable) {
  struct Case {
    const char* sgr;
    int attr;
    bool blink;
  };
  for (const Case& c : {Case{"0", 0x07, false}, Case{"31", 0x04, false}, Case{"32", 0x02, false},
                        Case{"34", 0x01, false}, Case{"36", 0x03, false}, Case{"1;37", 0x0F, false},
                        Case{"30;47", 0x70, false}, Case{"0;30;47", 0x70, false}, Case{"41", 0x47, false},
                        Case{"5;35", 0x05, true}, Case{"7", 0x70, false}, Case{"1;7", 0x78, false},
                        Case{"33;42;7", 0x62, false}, Case{"", 0x07, false}, Case{"99", 0x07, false}}) {
    // A fresh grid for each case, so that it starts from 07 and not from the colours of the one
    // before.
    ScreenGrid grid;
    grid.feed(std::string("\x1b[") + c.sgr + "mX");
    EXPECT_EQ(grid.cell(1, 1).attr, c.attr) << c.sgr;
    EXPECT_EQ(grid.cell(1, 1).blink, c.blink) << c.sgr;
  }
}

TEST(ScreenGrid, FullRowWrapsAndBottomRowScrolls) {
  ScreenGrid grid;
  grid.feed("top\r\n");
  grid.feed("\x1b[25;1Hbottom\r\n");
  // The line end on row 25 moves everything up by one: "bottom" goes to row 24 and the blank row 2
  // becomes row 1.
  EXPECT_EQ(grid.rowText(1).substr(0, 3), "   ");  // "top" scrolled off
  EXPECT_EQ(grid.rowText(24).substr(0, 6), "bottom");
  EXPECT_EQ(grid.rowText(25), std::string(80, ' '));

  ScreenGrid bar;
  // No line end is sent, so "next" reaches row 2 through the wrap after column 80 alone.
  bar.feed(std::string(80, '\xdb') + "next");
  EXPECT_EQ(bar.rowText(1), std::string(80, '\xdb'));
  EXPECT_EQ(bar.rowText(2).substr(0, 4), "next");
}

TEST(ScreenGrid, EraseVariants) {
  // Rows 1 to 3 are full of a, b and c. Filling row 3 leaves the cursor on row 4, so it is put
  // back to row 2, column 40, where the erasing starts.
  auto filled = [] {
    ScreenGrid g;
    for (int r = 1; r <= 3; ++r) g.feed("\x1b[" + std::to_string(r) + ";1H" + std::string(80, 'a' + r - 1));
    g.feed("\x1b[2;40H");
    return g;
  };
  ScreenGrid toEnd = filled();
  toEnd.feed("\x1b[K");
  // The cursor's own cell is erased too: 39 letters stay and columns 40 to 80 make 41 blanks.
  EXPECT_EQ(toEnd.rowText(2), std::string(39, 'b') + std::string(41, ' '));
  ScreenGrid toStart = filled();
  toStart.feed("\x1b[1K");
  // Towards the start the cursor's cell counts as well, so columns 1 to 40 go and 40 letters stay.
  EXPECT_EQ(toStart.rowText(2), std::string(40, ' ') + std::string(40, 'b'));
  ScreenGrid whole = filled();
  whole.feed("\x1b[2K");
  EXPECT_EQ(whole.rowText(2), std::string(80, ' '));
  EXPECT_EQ(whole.rowText(1), std::string(80, 'a'));
  ScreenGrid below = filled();
  below.feed("\x1b[J");
  EXPECT_EQ(below.rowText(1), std::string(80, 'a'));
  EXPECT_EQ(below.rowText(2), std::string(39, 'b') + std::string(41, ' '));
  EXPECT_EQ(below.rowText(3), std::string(80, ' '));
  ScreenGrid above = filled();
  above.feed("\x1b[1J");
  EXPECT_EQ(above.rowText(1), std::string(80, ' '));
  EXPECT_EQ(above.rowText(2), std::string(40, ' ') + std::string(40, 'b'));
  EXPECT_EQ(above.rowText(3), std::string(80, 'c'));
  // Erasing a part leaves the cursor alone, unlike the full clear 2J, which sends it home.
  EXPECT_EQ(above.cursorRow(), 2);
  EXPECT_EQ(above.cursorColumn(), 40);
}

TEST(ScreenGrid, ClearUsesTheCurrentBackground) {
  ScreenGrid grid;
  grid.feed("junk\x1b[0;1;36;44m\x1b[2J");
  EXPECT_EQ(grid.cell(1, 1).ch, ' ');
  // The corner was never written to, so its colour comes from the clear: blue background 1, cyan 3
  // plus bright 8 = B.
  EXPECT_EQ(grid.cell(25, 80).attr, 0x1B);
}

TEST(ScreenGrid, StatusLineDrawnWithSaveAndRestore) {
  ScreenGrid grid;
  grid.feed("\x1b[5;3H");
  grid.feed("\x1b[s\x1b[1;1H\x1b[0;30;47m" + std::string(80, 'S') + "\x1b[0;1;36;40m\x1b[u");
  EXPECT_EQ(grid.rowText(1), std::string(80, 'S'));
  EXPECT_EQ(grid.cell(1, 80).attr, 0x70);
  // The 80th S wraps the cursor to row 2, but nothing may be drawn there before the restore takes
  // it back to row 5, column 3.
  EXPECT_EQ(grid.rowText(2), std::string(80, ' '));
  EXPECT_EQ(grid.cursorRow(), 5);
  EXPECT_EQ(grid.cursorColumn(), 3);
}

TEST(ScreenGrid, LineWrapCanBeTurnedOff) {
  ScreenGrid grid;
  // Here a goes to column 79 and b to 80, where the cursor stays. With wrap on, b would have
  // scrolled the screen.
  grid.feed("\x1b[=7l\x1b[25;79Hab");
  EXPECT_EQ(grid.cursorRow(), 25);
  EXPECT_EQ(grid.cursorColumn(), 80);
  EXPECT_EQ(grid.linesScrolled(), 0u);
  grid.feed("c");  // overwrites the last cell
  // Index 78 is column 79: the a is still there, and c has replaced b.
  EXPECT_EQ(grid.rowText(25).substr(78), "ac");
  // Wrap was turned off with the "=" form and comes back with the "?" form, so both must act on
  // one setting. The d in the last cell then wraps and scrolls once.
  grid.feed("\x1b[?7h\x1b[25;80Hd");
  EXPECT_EQ(grid.cursorColumn(), 1);
  EXPECT_EQ(grid.linesScrolled(), 1u);
}

TEST(ScreenGrid, TabWritesBlanksInTheCurrentColour) {
  ScreenGrid grid;
  grid.feed("abcdefghij\r\x1b[44m\t");
  // The tab runs from column 1 to 9, blanking columns 1 to 8, so i and j are what is left.
  EXPECT_EQ(grid.rowText(1).substr(0, 10), "        ij");
  EXPECT_EQ(grid.cell(1, 8).attr, 0x17);
  EXPECT_EQ(grid.cursorColumn(), 9);
}

TEST(ScreenGrid, BellsAreCountedNotShown) {
  ScreenGrid grid;
  grid.feed("a\a\ab");
  EXPECT_EQ(grid.bellCount(), 2);
  EXPECT_EQ(grid.rowText(1).substr(0, 3), "ab ");
}

TEST(ScreenGrid, SequenceSplitAcrossWrites) {
  ScreenGrid grid;
  // Even the number 12 is cut in two, so the digits read so far must survive between calls.
  grid.feed("\x1b");
  grid.feed("[1");
  grid.feed("2;3");
  grid.feed("Hx");
  EXPECT_EQ(grid.cell(12, 3).ch, 'x');
}

// Text is taken several bytes at a time; every byte that is not a control byte must land as itself,
// whichever of the eight places of a word it is in.
TEST(ScreenGrid, EveryShownByteLandsAsItselfAnywhereInARun) {
  // The length is given because a NUL stands inside; without it the form feed would be lost from
  // the list.
  const std::string controls("\x1b\r\n\b\t\a\0\f", 8);
  for (int value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    if (controls.find(byte) != std::string::npos) continue;
    // Sixteen places cover two words of eight bytes, and the 17th character makes sure that
    // something always follows the byte under test.
    for (std::size_t place = 0; place < 16; ++place) {
      std::string run(17, 'x');
      run[place] = byte;
      ScreenGrid grid;
      grid.feed(run);
      ASSERT_EQ(grid.rowText(1).substr(0, run.size()), run) << "byte " << value << " at " << place;
      ASSERT_EQ(grid.cursorColumn(), static_cast<int>(run.size()) + 1);
    }
  }
}

// Compares the counters as well as the cells, since two screens can look alike after a different
// number of scrolls or bells.
bool sameScreen(const ScreenGrid& a, const ScreenGrid& b) {
  for (int r = 1; r <= ScreenGrid::rows; ++r)
    for (int c = 1; c <= ScreenGrid::columns; ++c) {
      const ScreenCell x = a.cell(r, c), y = b.cell(r, c);
      if (x.ch != y.ch || x.attr != y.attr || x.blink != y.blink) return false;
    }
  return a.cursorRow() == b.cursorRow() && a.cursorColumn() == b.cursorColumn() && a.bellCount() == b.bellCount() &&
         a.linesScrolled() == b.linesScrolled();
}

// However the board's writes split the bytes, the screen comes out the same as when they come one by one.
TEST(ScreenGrid, WritesSplitAnywhereGiveTheSameScreen) {
  std::string lines;
  // Lengths run from 0 up to 81: n = 47 gives 329 % 83 = 80, exactly a full row, and n = 59 gives
  // 81, one over. Sixty lines also scroll the screen.
  for (int n = 0; n < 60; ++n) lines += std::string(static_cast<std::size_t>(n * 7 % 83), static_cast<char>('a' + n % 26)) + "\r\n";
  std::string controlsInText;
  // Each of the 26 bytes is put in by itself after 0 to 9 letters, so that it falls on different
  // places of a word. An ESC is therefore followed by B0 and not by a bracket.
  for (char control : std::string("\x1b[1;33m\r\n\b\t\a\0\f\x1b[5;44mz\x1b[0m", 26))
    for (std::size_t place = 0; place < 10; ++place) controlsInText += std::string(place, 'q') + control + "\xB0\x1F\x80 ";
  const std::string texts[] = {
      lines,
      controlsInText,
      "\x1b[2;70Hspills over the right margin\r\n\x1b[=7l\x1b[3;75Hno wrap at all here\x1b[=7h",
      "\x1b[0;1;36;40m" + std::string(200, '\xC4') + "\x1b[25;1H\x1b[7m" + std::string(170, '.') + "\x1b[K\x1b[1J",
      "\x1b[10;10Htab\tto\tstops\b\b\x1b[s\x1b[1;1Hcorner\x1b[u end\x1b[2J after",
  };
  for (const std::string& text : texts) {
    ScreenGrid oneByOne;
    // The reference: with single bytes no run can be taken at once. The explicit length 1 lets
    // NULs through.
    for (char byte : text) oneByOne.feed(std::string_view(&byte, 1));
    // The whole text, pieces that cut sequences, exactly one word, an uneven size, and one byte
    // more than a row. substr shortens the last piece by itself.
    for (std::size_t piece : {text.size(), std::size_t{3}, std::size_t{8}, std::size_t{13}, std::size_t{81}}) {
      ScreenGrid pieces;
      for (std::size_t at = 0; at < text.size(); at += piece) pieces.feed(std::string_view(text).substr(at, piece));
      EXPECT_TRUE(sameScreen(pieces, oneByOne)) << "pieces of " << piece << " in: " << text.substr(0, 40);
    }
  }
}

TEST(ScreenGrid, CellOutsideTheScreenThrows) {
  ScreenGrid grid;
  // Counting starts at 1, so row 0 is outside just as row 26 and column 81 are.
  EXPECT_THROW(grid.cell(0, 1), std::out_of_range);
  EXPECT_THROW(grid.cell(1, 81), std::out_of_range);
  EXPECT_THROW(grid.cell(26, 1), std::out_of_range);
}

}  // namespace
}  // namespace orva
