// A new caller over the real telnet line: applies, logs off, and after the board's restart (with its sort
// step) logs on again by name and password in one line.
#include <gtest/gtest.h>

#include "startup/telnet_board.h"
#include "users/telnet_application.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board and its callers

TEST(TelnetUsers, NewCallerAppliesThenLogsOnByNameAndPasswordAfterTheRestart) {
  RunningBoard board;
  {
    Caller caller(board.port());
    ASSERT_TRUE(caller.connected());
    Conversation call(caller);
    ASSERT_TRUE(call.answer(ansiQuestion, "N")) << caller.received();
    ASSERT_TRUE(call.answer("Please enter your name: ", "new\r")) << caller.received();
    ASSERT_TRUE(appliesAndLogsOn(call, caller, "grace hopper"));
    ASSERT_TRUE(call.answer("Display User and System Stats (Y/n)? ", "N")) << caller.received();
    ASSERT_TRUE(call.answer("MAIN MENU: ", "G")) << caller.received();
    ASSERT_TRUE(call.answer("(N/y/abort)? ", "N")) << caller.received();
    EXPECT_TRUE(caller.waitForClose()) << caller.received();
    EXPECT_NE(caller.received().find("Welcomes Grace Hopper!"), std::string::npos);
  }
  // The board hangs up, restarts and rebuilds its index; a caller who dials too early hears BUSY and
  // dials again.
  std::string heard;
  const auto deadline = WallClock::now() + std::chrono::seconds(60);
  bool welcomed = false;
  while (!welcomed && WallClock::now() < deadline) {
    Caller caller(board.port());
    ASSERT_TRUE(caller.connected());
    Conversation call(caller);
    if (!call.answer(ansiQuestion, "N")) continue;
    ASSERT_TRUE(call.answer("Please enter your name: ", "grace hopper;cobol\r")) << caller.received();
    welcomed = caller.waitFor("ORVANET Starter Board Welcomes Grace Hopper!");
    heard = caller.received();
  }
  EXPECT_TRUE(welcomed) << heard;
  EXPECT_EQ(heard.find("System Password: "), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(board.home() / "SORTUF.FLG"));
  EXPECT_TRUE(board.running());
}

}  // namespace
#endif
