// The real program on its built-in telnet line, called over TCP like a sysop's callers would.
#include <gtest/gtest.h>

#include "startup/telnet_board.h"

#ifdef ORVANET_BINARY
namespace {

using orva::testing::ansiQuestion;
using orva::testing::Caller;
using orva::testing::dialUntilAnswered;
using orva::testing::RunningBoard;

TEST(TelnetBoard, AnswersACallerAndKeepsASecondOneOut) {
  RunningBoard board;

  Caller first(board.port());
  ASSERT_TRUE(first.connected());
  ASSERT_TRUE(first.waitFor(ansiQuestion)) << first.received();
  EXPECT_NE(first.received().find("14400 Baud connection at "), std::string::npos) << first.received();

  // The line is in use: a second caller hears BUSY and is let go.
  {
    Caller second(board.port());
    ASSERT_TRUE(second.connected());
    EXPECT_TRUE(second.waitForClose()) << second.received();
    EXPECT_NE(second.received().find("BUSY"), std::string::npos) << second.received();
  }

  // The first caller never noticed: the board still takes the answer.
  const std::size_t before = first.received().size();
  first.type("N");
  ASSERT_TRUE(first.waitFor("No")) << first.received();
  EXPECT_EQ(first.received().find("BUSY", before), std::string::npos);

  // Once the first caller is gone the board waits again and answers the next one.
  first.hangUp();
  const auto [answered, heard] = dialUntilAnswered(board.port());
  EXPECT_TRUE(answered) << heard;
  EXPECT_NE(heard.find("Baud connection at "), std::string::npos) << heard;
  EXPECT_TRUE(board.running());
}

}  // namespace
#endif
