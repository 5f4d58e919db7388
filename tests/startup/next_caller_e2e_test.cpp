// A caller who hangs up while a long text is being shown, and the next caller right behind: over the
// real telnet line the next caller gets a call of its own, never a byte of the last one's.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "startup/telnet_board.h"
#include "terminal/long_text.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board, its callers and the long text

// What only Ada's call can show.
bool holdsTheLastCall(const std::string& heard) {
  for (const char* mark : {"LONG LINE", "-- More", "MENU: ", "Ada"})
    if (heard.find(mark) != std::string::npos) return true;
  return false;
}

// Reads until the board asks its first question, closes the line or shows anything of the last call.
void listenForAnswer(Caller& caller) {
  while (caller.received().find(ansiQuestion) == std::string::npos && !holdsTheLastCall(caller.received()) &&
         caller.waitForMore()) {
  }
}

TEST(NextCaller, RightBehindOneWhoHungUpMidTextGetsACallOfItsOwn) {
  RunningBoard board([](const std::filesystem::path& home) { offerLongText(home, 300000); });
  for (int delayMs = 0; delayMs <= 5; ++delayMs) {
    SCOPED_TRACE("the next caller " + std::to_string(delayMs) + " ms behind");
    {
      std::unique_ptr<Caller> first = answeredCaller(board.port());
      ASSERT_TRUE(first) << "the board no longer answers";
      Conversation call(*first);
      ASSERT_TRUE(adaOpensLongText(call, true)) << first->received();
      ASSERT_TRUE(call.sees(longLine(3))) << first->received();
      first->hangUp();
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    }
    // Rings until answered: a line still busy with the old call says BUSY and is rung again.
    bool answered = false;
    const auto deadline = WallClock::now() + std::chrono::seconds(60);
    while (!answered && WallClock::now() < deadline) {
      Caller next(board.port());
      ASSERT_TRUE(next.connected());
      listenForAnswer(next);
      ASSERT_FALSE(holdsTheLastCall(next.received())) << next.received().substr(0, 2000);
      answered = next.received().find(ansiQuestion) != std::string::npos;
      if (!answered) continue;
      Conversation call(next);
      ASSERT_TRUE(call.answer(ansiQuestion, "N")) << next.received();
      ASSERT_TRUE(call.sees("Please enter your name: ")) << next.received();
      EXPECT_FALSE(holdsTheLastCall(next.received())) << next.received().substr(0, 2000);
    }
    ASSERT_TRUE(answered);
    ASSERT_TRUE(board.running());
  }
}

}  // namespace
#endif
