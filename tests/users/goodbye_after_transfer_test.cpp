#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board.h"
#include "menus/menu_calls.h"
#include "startup/start_board.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::after;
using testing::callerLogsOn;

// A transfer chosen with the goodbye option leaves the idle limit at one second: the next prompt
// that waits logs the caller off from the goodbye screen on, without the comment question.
TEST(GoodbyeAfterTransfer, TheNextPromptLogsOffWithoutTheCommentQuestion) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  Board* board = nullptr;
  call.when("MAIN MENU: ").then([&](SimPlatform&) { board->in.idleLimitSeconds = 1; });
  call.run([&](Platform& platform, const std::string& commandLine) {
    return runBoardWatched(platform, commandLine, [&](Board& b) { board = &b; });
  });
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();

  const std::string goodbye = after(call.callerText(), "MAIN MENU: ");
  EXPECT_THAT(goodbye, Not(HasSubstr("KEY TIMEOUT")));
  EXPECT_THAT(goodbye, Not(HasSubstr("(N/y/abort)?")));
  EXPECT_THAT(goodbye, Not(HasSubstr("\a")));   // no idle warning either
  EXPECT_THAT(goodbye, HasSubstr("MAIN MENU: \r\n  +-----"));
  EXPECT_THAT(goodbye, HasSubstr("\r\n\r\nLogged in : 20:15\r\nLogged out: 20:15\r\nTime used : 0 mins"));
  EXPECT_THAT(goodbye,
              HasSubstr(" secs.\r\n\r\nThanks for calling the ORVANET Starter Board. Come back soon!\r\n\r\n"));
  // Hung up and accounted for like any other logoff.
  EXPECT_FALSE(call.line().dtrChanges().empty());
  EXPECT_FALSE(call.line().dtrChanges().back().on);
  EXPECT_EQ(call.file("CALLER.LOG").line(1),
            "Ada Lovelace        New York, NY        20:15/20:15  12-22-26  2400    0");
}

}  // namespace
}  // namespace orva
