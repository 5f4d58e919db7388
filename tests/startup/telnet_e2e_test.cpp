// The real program on its built-in telnet line, called over TCP like a sysop's callers would.
#include <gtest/gtest.h>

#include "startup/telnet_board.h"

#ifdef ORVANET_BINARY
namespace {

using orva::testing::ansiQuestion;
using orva::testing::Caller;
using orva::testing::RunningBoard;
using Clock = std::chrono::steady_clock;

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

  // Once the first caller is gone the board waits again and answers the next one. A caller who
  // comes while the board is still hanging up hears BUSY, or is dropped with the old call, and dials
  // again.
  first.hangUp();
  bool answered = false;
  std::string heard;
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (!answered && Clock::now() < deadline) {
    Caller next(board.port());
    ASSERT_TRUE(next.connected());
    answered = next.waitFor(ansiQuestion);
    heard = next.received();
  }
  EXPECT_TRUE(answered) << heard;
  EXPECT_NE(heard.find("Baud connection at "), std::string::npos) << heard;
  EXPECT_TRUE(board.running());
}

}  // namespace
#endif
