#include <gtest/gtest.h>

#include "users/user_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers of users/user_calls.h

const std::string ansiQuestion = "Would you like Ansi Color/Graphics (ENTER=No)? ";

TEST(RemoteLogon, CallerLogsOnByNameAndPasswordAndLogsOff) {
  SimCall call{"starter-board"};
  call.startAt("2026-12-22T20:15:00");
  addAccounts(call, {account("Ada Lovelace", hashPassword("SECRET"))});
  call.connect("CONNECT 2400")
      .when(ansiQuestion).type("N")
      .when("Please enter your name: ").type("ada lovelace;secret\r")
      .when("Display User and System Stats (Y/n)? ").type("N")
      .when("MAIN MENU: ").type("G")
      .when("(N/y/abort)? ").type("N");
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty());
  const std::string& caller = call.callerText();
  EXPECT_NE(caller.find("ORVANET Starter Board Welcomes Ada Lovelace!"), std::string::npos);
  // The password typed after the ";" reaches the caller's screen masked.
  EXPECT_NE(caller.find("Ada Lovelace;______"), std::string::npos);
  EXPECT_NE(caller.find("Thanks for calling the ORVANET Starter Board. Come back soon!"), std::string::npos);
  // The accounting is the sysop's: the caller never sees it.
  EXPECT_EQ(caller.find("Updating Caller Log"), std::string::npos);
  EXPECT_EQ(call.file("CALLER.LOG").line(1),
            "Ada Lovelace        New York, NY        20:15/20:15  12-22-26  2400    0");
}

// As an auto-logon script does: every answer is typed the moment the question's last byte arrives,
// before the board has begun to wait for it. Keys typed ahead of a question still go.
TEST(RemoteLogon, CallerAnsweringEachQuestionTheInstantItArrivesLosesNoAnswer) {
  SimCall call{"starter-board"};
  call.startAt("2026-12-22T20:15:00").answerInstantly();
  addAccounts(call, {account("Ada Lovelace", hashPassword("SECRET"))});
  call.connect("CONNECT 2400")
      .when(ansiQuestion).type("N")
      .when("Please enter your name: ").type("ada lovelace;secret\r")
      .when("Display User and System Stats (Y/n)? ").type("N")
      .when("MAIN MENU: ").type("Gy")   // the "y" comes before the question: dropped
      .when("(N/y/abort)? ").type("A")
      .when("MAIN MENU: ").type("G")
      .when("(N/y/abort)? ").type("Y")
      .when("Subj: ").type("\r")
      .when("Correct (Y/n/abort)? ").type("Y")
      .when("ANSI Screen Editor (N/y)? ").type("N")
      .when("1  : ").type("Bye.\r")
      .when("2  : ").type("\r")
      .when("LINE EDITOR: ").type("S");
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << "\n" << call.callerPlainText();
  const std::string& caller = call.callerPlainText();
  EXPECT_NE(caller.find("(N/y/abort)? Abort"), std::string::npos);
  EXPECT_NE(caller.find("(N/y/abort)? Yes"), std::string::npos);
  EXPECT_NE(caller.find("Thanks for calling the ORVANET Starter Board. Come back soon!"), std::string::npos);
}

TEST(RemoteLogon, CallerHangingUpAtTheNamePromptLeavesNoTrace) {
  SimCall call{"starter-board"};
  call.startAt("2026-12-22T20:15:00");
  addAccounts(call, {account("Ada Lovelace", hashPassword("SECRET"))});
  std::string users = call.file("USERFILE.DAT").bytes();
  call.connect("CONNECT 2400")
      .when(ansiQuestion).type("N")
      .when("Please enter your name: ").type("ada lov")
      .after(60).dropCarrier();
  call.run();
  EXPECT_FALSE(call.file("CALLER.LOG").exists());
  EXPECT_FALSE(call.file("SORTUF.FLG").exists());
  EXPECT_EQ(call.file("USERFILE.DAT").bytes(), users);
  EXPECT_EQ(call.file("STATUS.LOG").bytes(),
            "12-22-26\r\nThe ORVANET Team\r\n20:15\r\n30\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

}  // namespace
}  // namespace orva
