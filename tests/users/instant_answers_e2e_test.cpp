// A caller on the real program's telnet line who answers every question the instant its last byte
// arrives, as auto-logon and expect scripts do: no answer may be lost.
#include <gtest/gtest.h>

#include "startup/telnet_board.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board, its callers and the account

TEST(InstantAnswersOverTelnet, FiftyYesNoQuestionsAnsweredAsTheyArriveAreAllTaken) {
  RunningBoard board(addAda);
  Caller caller(board.port());
  ASSERT_TRUE(caller.connected());
  Conversation call(caller);
  ASSERT_TRUE(call.answerAtOnce(ansiQuestion, "N")) << caller.received();
  ASSERT_TRUE(call.answerAtOnce("Please enter your name: ", "ada lovelace;secret\r")) << caller.received();
  ASSERT_TRUE(call.answerAtOnce("Display User and System Stats (Y/n)? ", "N")) << caller.received();
  for (int question = 1; question <= 50; ++question) {
    ASSERT_TRUE(call.answerAtOnce("MAIN MENU: ", "G")) << "question " << question << "\n" << caller.received();
    ASSERT_TRUE(call.answerAtOnce("(N/y/abort)? ", "A")) << "question " << question << "\n" << caller.received();
    ASSERT_TRUE(call.sees("Abort\r\n")) << "question " << question << "\n" << caller.received();
  }
  ASSERT_TRUE(call.answerAtOnce("MAIN MENU: ", "G")) << caller.received();
  ASSERT_TRUE(call.answerAtOnce("(N/y/abort)? ", "N")) << caller.received();
  EXPECT_TRUE(caller.waitForClose()) << caller.received();
}

}  // namespace
#endif
