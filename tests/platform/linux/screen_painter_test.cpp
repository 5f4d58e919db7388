#include "platform/linux/screen_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

// The painted bytes fed into a second grid, which plays the terminal: for ASCII text it must end up
// showing what the board's grid holds, with the cursor in the same place.
void expectSameScreen(const ScreenGrid& board, const ScreenGrid& terminal, const std::string& step) {
  for (int r = 1; r <= ScreenGrid::rows; ++r) EXPECT_EQ(terminal.rowText(r), board.rowText(r)) << step << ", row " << r;
  EXPECT_EQ(terminal.cursorRow(), board.cursorRow()) << step;
  EXPECT_EQ(terminal.cursorColumn(), board.cursorColumn()) << step;
}

TEST(ScreenPainter, TerminalFollowsTheGridThroughWritesAndScrolling) {
  ScreenGrid board, terminal;
  ScreenPainter painter;
  std::vector<std::string> steps = {"\x1b[2J", "hello\r\n", "\x1b[5;10Hmiddle", "\x1b[s\x1b[1;1H" + std::string(80, '=') + "\x1b[u"};
  for (int i = 0; i < 40; ++i) steps.push_back("line " + std::to_string(i) + "\r\n");  // runs up the screen
  steps.push_back("\x1b[25;1H" + std::string(80, '#'));  // the last cell scrolls too
  steps.push_back("\x1b[10;1H\x1b[K\x1b[1;33mcolour\x1b[0m");
  for (int i = 0; i < 30; ++i) steps.push_back("a\r\nb\r\nc\r\n");
  for (const std::string& step : steps) {
    board.feed(step);
    terminal.feed(painter.paint(board));
    expectSameScreen(board, terminal, step);
  }
}

TEST(ScreenPainter, OneLineOfScrollCostsOneRow) {
  ScreenGrid board;
  ScreenPainter painter;
  for (int r = 1; r <= 25; ++r) board.feed("\x1b[" + std::to_string(r) + ";1Hrow " + std::to_string(r));
  painter.paint(board);
  board.feed("\r\nnew bottom line");
  std::string out = painter.paint(board);
  EXPECT_NE(out.find("\x1b[1;25r"), std::string::npos);
  EXPECT_NE(out.find("new bottom line"), std::string::npos);
  EXPECT_EQ(out.find("row 5"), std::string::npos) << "rows the terminal scrolled itself are not sent again";
  EXPECT_LT(out.size(), 400u);
}

TEST(ScreenPainter, ColoursAsSgr) {
  EXPECT_EQ(ScreenPainter::sgrFor(ScreenCell{'x', 0x07, false}), "\x1b[0;37;40m");
  EXPECT_EQ(ScreenPainter::sgrFor(ScreenCell{'x', 0x1E, false}), "\x1b[0;93;44m");
  EXPECT_EQ(ScreenPainter::sgrFor(ScreenCell{'x', 0x70, false}), "\x1b[0;30;47m");
  EXPECT_EQ(ScreenPainter::sgrFor(ScreenCell{'x', 0x0C, true}), "\x1b[0;5;91;40m");
}

}  // namespace
}  // namespace orva
