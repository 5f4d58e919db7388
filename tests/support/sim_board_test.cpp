/*
 * Checks the SimBoard fixture itself: where output goes before and after a caller connects, and
 * which configuration it starts with.
 */
#include "support/sim_board.h"
#include <gtest/gtest.h>
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {
namespace {

TEST(SimBoard, LocalBoardPrintsOnTheScreenOnly) {
  SimBoard s;
  printLine(s.board, "hello");
  EXPECT_EQ(s.console().written(), "hello\r\n");
  EXPECT_EQ(s.console().screen().rowText(1).substr(0, 6), "hello ");
  EXPECT_EQ(s.line().callerText(), "");
  EXPECT_EQ(s.board.config.boardName(), "ORVANET Test Board");
}

TEST(SimBoard, RemoteCallerGetsTheOutputAndAnswers) {
  SimBoard s;
  s.connectCaller();
  printText(s.board, "Sure (Y/n)? ");
  s.platform.script().whenSeen(SimSide::caller, "(Y/n)? ", [&] { s.line().callerTypes("n"); });
  // The default answer is yes, so a no can only come from the caller's typed key.
  EXPECT_EQ(askYesNo(s.board, Answer::yes), Answer::no);
  EXPECT_EQ(s.line().callerPlainText().substr(0, 12), "Sure (Y/n)? ");
}

TEST(SimBoard, TakesTheTemplatesConfiguration) {
  SimBoard s{"starter-board"};
  EXPECT_FALSE(s.board.config.boardName().empty());
  // A name other than the built-in one proves that the template's file was read.
  EXPECT_NE(s.board.config.boardName(), "ORVANET Test Board");
  EXPECT_TRUE(s.platform.files().exists("ORVACFG.DAT"));
}

}  // namespace
}  // namespace orva
