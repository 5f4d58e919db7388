/*
 * Plays scripted calls on a simulated board and checks what the information commands of the main
 * menu show: statistics, caller log, version, yesterday's figures and the sysop page. A test first
 * writes the log files it needs, then queues the logon, its own keys and the logoff, and only
 * run() plays them. Empty pendingSteps() comes first among the checks, because a script that stuck
 * halfway would make the text checks after it meaningless. Most page checks look at the text after
 * a known heading, so that earlier output cannot satisfy them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menus/menu_calls.h"
#include "platform/keys.h"

namespace orva {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::after;
using testing::callerLogsOn;
using testing::localLogon;
using testing::logOff;
using testing::tail;

// Twelve lines, read by position: date, last caller, last logoff, last minutes, total calls, then
// today's calls, posts, reads, uploads, downloads, minutes used and new users. The date is the day
// the simulated calls take place, so the figures count as today's.
const std::string statusLog =
    "12-22-26\r\nBo Li\r\n19:30\r\n12\r\n40\r\n3\r\n5\r\n17\r\n1\r\n2\r\n75\r\n1\r\n";

// Pads the left column to the 41 characters after which the right one starts: "From      : New
// York, NY" is 24 long and gets 17 blanks. The text must not be longer than 41, since the unsigned
// subtraction would wrap round to a huge count.
std::string left41(const std::string& text) { return text + std::string(41 - text.size(), ' '); }

TEST(StatisticsPage, CallersValuesBesideTheSystemsOnesWithThePrivileges) {
  SimCall call{"starter-board"};
  call.writeFile("STATUS.LOG", statusLog);
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("S");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string page = after(call.callerText(), "Your User Stats: ");
  EXPECT_THAT(page, HasSubstr("Your User Stats: " + std::string(24, ' ') + "12-22-26 System Stats: \r\n\r\n"));
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("From      : New York, NY") + "Last Caller: Bo Li\r\n"));
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("Last Call : 12-20-26") + "Last Logoff: 19:30\r\n"));
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("Calls     : 5") + "Last Mins  : 12\r\n"));
  // The file holds 40 calls in all and 3 today; the page shows 41 and 4 because the running call
  // is already counted. Posts and reads are expected just as the file has them.
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("Posts     : 2") + "Total Calls: 41\r\n"));
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("Reads     : 9") + "Calls Today: 4\r\n"));
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("Bytes Up  : 0") + "Posts Today: 5\r\n"));
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("Bytes Down: 0") + "Reads Today: 17\r\n"));
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("Time Used : 0:00") + "ULs Today  : 1\r\n"));
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("This Call : 0:00") + "DLs Today  : 2\r\n"));
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("Time Limit: 60") + "Time Today : 1 hour 15 mins\r\n"));
  // 75 of the 1215 minutes since midnight.
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("Time      : 20:15") + "Useage (%) : 6%\r\n"));
  // The access lines are matched together with the last row, which fixes their order and the one
  // empty line before them.
  EXPECT_THAT(page, HasSubstr("\r\n" + left41("Date      : 12-22-26") + "New Users  : 1\r\n\r\n"
                              "Message Base Access.\r\nTransfer Section Access.\r\n"));
  // A substring match says nothing about further lines, so the privileges this caller lacks are
  // ruled out separately.
  EXPECT_THAT(page, Not(HasSubstr("Limited System Access.")));
  EXPECT_THAT(page, Not(HasSubstr("Sysop Access.")));
}

TEST(StatisticsPage, OfferedAtLogonAndHeldAtTheMorePrompt) {
  SimCall call{"starter-board"};
  call.writeFile("STATUS.LOG", statusLog);
  call.startAt("2026-12-22T20:15:00");
  testing::addAccounts(call, {testing::account("Ada Lovelace", hashPassword("SECRET"))});
  // The logon is spelled out here because the statistics question itself is under test: ENTER
  // alone must count as Yes, and the page must then stop at the More prompt until a second ENTER.
  call.connect("CONNECT 2400")
      .when(testing::ansiQuestion).type("N")
      .when("Please enter your name: ").type("ada lovelace;secret\r")
      .when("Display User and System Stats (Y/n)? ").type("\r")
      .when("-- More: ENTER goes on, SPACE stops --").type("\r");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string page = after(call.callerText(), "Display User and System Stats (Y/n)? Yes\r\n");
  EXPECT_THAT(page, HasSubstr("Your User Stats: "));
  EXPECT_THAT(page, HasSubstr("Transfer Section Access.\r\n-- More: ENTER goes on, SPACE stops --"));
  // The logon counted the call before the page was shown.
  EXPECT_THAT(page, HasSubstr("Total Calls: 41\r\n"));
  // Searching only behind the More prompt proves that the bulletin waited for the key.
  EXPECT_THAT(after(page, "-- More:"), HasSubstr("Opening Bulletin"));
}

TEST(StatisticsPage, InColourTheColumnsAreYellowAndCyan) {
  SimCall call{"starter-board"};
  call.writeFile("STATUS.LOG", statusLog);
  // The "9" in the access string is what adds the "Sysop Access." line expected below; "Y" accepts
  // colour.
  callerLogsOn(call, "AB129", "Y");
  call.when("MAIN MENU: ").type("S");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string yellow = "\x1b[0;1;33;40m", cyan = "\x1b[0;1;36;40m", green = "\x1b[0;1;32;40m";
  const std::string page = after(call.callerText(), "Your User Stats: ");
  // Colour codes take no room on the screen, so they stand outside the padded 41 characters and
  // the right column stays in line.
  EXPECT_THAT(page, HasSubstr(yellow + left41("From      : New York, NY") + cyan + "Last Caller: Bo Li\r\n"));
  EXPECT_THAT(page, HasSubstr("New Users  : 1" + green + "\r\n\r\nMessage Base Access.\r\n"
                              "Transfer Section Access.\r\nSysop Access.\r\n"));
}

TEST(StatisticsPage, LocalSessionHasNoTimeLimit) {
  SimCall call{"starter-board"};
  call.writeFile("STATUS.LOG", statusLog);
  // Logon refuses a "0" in the record itself; one that comes with the board's default access shows.
  testing::setConfig(call, "Default Message Access", "0ABC12345");
  localLogon(call);
  call.when("MAIN MENU: ").type("S");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << tail(call);
  // No caller is on the line in a local session, so the page is read from the local screen.
  const std::string page = after(call.localPlainText(), "Your User Stats: ");
  EXPECT_THAT(page, HasSubstr(left41("Time Limit: Disabled")));
  EXPECT_THAT(page, HasSubstr("Limited System Access."));
}

TEST(StatisticsPage, TimeTodayNeverExceedsTheMinutesSinceMidnight) {
  SimCall call{"starter-board"};
  // 75 minutes counted today, but only 10 have passed since midnight (a clock set back, say).
  call.writeFile("STATUS.LOG", statusLog);
  // The start time is ten minutes past midnight, against 75 minutes in the file, so the count has
  // to be cut to 10.
  callerLogsOn(call, "AB12", "N", "2026-12-22T00:10:00");
  call.when("MAIN MENU: ").type("S");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string page = after(call.callerText(), "Your User Stats: ");
  EXPECT_THAT(page, HasSubstr("Time Today : 0 hrs 10 mins\r\n"));
  // The call's own seconds make the day a little longer than the 10 minutes counted.
  EXPECT_THAT(page, ContainsRegex("Useage \\(%\\) : (99|100)%\r\n"));
  // The corrected count is what the logoff saves.
  EXPECT_EQ(call.file("STATUS.LOG").line(11), "10");
}

// One substring covers heading, column titles, 75 dashes and the first entry, so anything slipped
// in between them fails the test.
TEST(CallerLogDisplay, HeadingDividerAndTheLog) {
  SimCall call{"starter-board"};
  call.writeFile("CALLER.LOG", "Bo Li               Boston, MA          19:00/19:30  12-22-26  2400   30\r\n");
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("C");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  EXPECT_THAT(call.callerText(),
              HasSubstr("\r\nCaller Log - Press SPACE to ABORT - Auto pause on.\r\n"
                        "\r\nUser Name           From                   On/Off      Date    Baud  Mins\r\n" +
                        std::string(75, '-') + "\r\n"
                        "Bo Li               Boston, MA          19:00/19:30  12-22-26  2400   30\r\n"));
}

TEST(CallerLogDisplay, WithColourTheDividerIsDrawnInLineCharacters) {
  SimCall call{"starter-board"};
  // The divider is drawn even when the log has no entries.
  call.writeFile("CALLER.LOG", "");
  callerLogsOn(call, "AB12", "Y");
  call.when("MAIN MENU: ").type("C");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  // 0xC4 is the horizontal line of code page 437. The raw caller text is needed here, as the
  // colour changes on both sides of the divider are part of the check.
  EXPECT_THAT(call.callerText(), HasSubstr("\x1b[0;33;40m" + std::string(75, '\xc4') + "\x1b[0;1;36;40m"));
}

TEST(Information, VersionLineThenTheInfoFile) {
  SimCall call{"starter-board"};
  call.writeFile("INFO", "About this board\r\n");
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("V");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  EXPECT_THAT(call.callerText(),
              HasSubstr("\r\nORVANET v1.54, Update: 04-02-1994 by The ORVANET Team. ID: ORVA-LNX\r\n"
                        "About this board\r\n"));
}

// The share is taken of a full day of 1440 minutes, not of the minutes since midnight as on the
// statistics page: 720 of 1440 gives 50%. The file has the same twelve lines as STATUS.LOG, and
// "Calls" is the day's 3 from line six, not the total of 40.
TEST(Yesterday, TwelveHoursAreHalfTheDay) {
  SimCall call{"starter-board"};
  call.writeFile("YESTRDAY.LOG", "12-21-26\r\nBo Li\r\n21:30\r\n12\r\n40\r\n3\r\n5\r\n17\r\n1\r\n2\r\n720\r\n1\r\n");
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("Y");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  EXPECT_THAT(call.callerText(), HasSubstr("\r\nYesterdays Stats: \r\n\r\n"
                                           "Calls    : 3\r\n"
                                           "Posts    : 5\r\n"
                                           "Reads    : 17\r\n"
                                           "Uploads  : 1\r\n"
                                           "Downloads: 2\r\n"
                                           "Time Used: 12 hrs 0 mins\r\n"
                                           "Useage   : 50%\r\n"
                                           "New Users: 1\r\n"));
}

// No YESTRDAY.LOG is written in this test, and the command must answer with a message instead of
// empty figures. The leading "Y" in the expected text is the echoed key.
TEST(Yesterday, NotAvailableBeforeTheFirstRollOver) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("Y");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  EXPECT_THAT(call.callerText(), HasSubstr("Y\r\n\r\nNot available.\r\n"));
}

TEST(PageSysop, RequestShowsInTheStatusLineAndF1StartsTheChat) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("!");
  // F1 is pressed only after the request has been noted, so the status line has had its chance to
  // show it; F2 then ends the chat and lets the logoff steps go on.
  call.when("Your chat request has been noted, thank you.\r\n").key(keys::F1);
  call.when("System Operator OnLine: ").key(keys::F2);
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  EXPECT_THAT(call.callerText(), HasSubstr("\r\n    Paging System Operator - "));
  // The bell rings ten times for the caller (the pager alarm is on).
  EXPECT_THAT(call.callerText(), HasSubstr("Paging System Operator - " + std::string(10, '\a') +
                                           "Your chat request has been noted, thank you.\r\n"));
  // The sysop's hint is not the caller's.
  EXPECT_THAT(call.callerText(), Not(HasSubstr("F1 = CHAT ON")));
  // The same hint that must be missing from the caller's text has to be on the local screen, which
  // shows that it was printed there alone.
  EXPECT_THAT(call.localText(), HasSubstr("\r\n" + std::string(22, ' ') + "F1 = CHAT ON - F2 = CHAT OFF\r\n"));
  EXPECT_THAT(call.localText(), HasSubstr("!CHAT! Ada Lovelace : New York, NY"));
  // The chat answered the request: the status line drawn after it no longer shows it.
  const std::string afterChat = after(call.localText(), "System Operator OnLine: ");
  // The status line must be found again after the chat; without this check the missing "!CHAT!"
  // below would also pass if the line had never been redrawn.
  EXPECT_THAT(afterChat, HasSubstr("Ada Lovelace : New York, NY"));
  EXPECT_THAT(afterChat, Not(HasSubstr("!CHAT!")));
}

}  // namespace
}  // namespace orva
