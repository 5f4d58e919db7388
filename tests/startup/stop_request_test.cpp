// The machine asks the board to stop (a stop signal on the real one): the call on the line ends as the
// sysop's F9 ends it, recorded, and the board exits 0 instead of waiting for the next call.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/sim_call.h"
#include "users/user_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers of users/user_calls.h

// Plays scripted calls against a simulated board, asks it to stop at a chosen step, and checks the
// exit status, the number of passes and the files left behind. A script is queued on a SimCall as
// prompts to wait for and keys to type, with requestStop as the action of its last step, and run()
// then plays it. The clock starts at a fixed time, so whole log lines can be compared.
const std::string ansiQuestion = "Would you like Ansi Color/Graphics (ENTER=No)? ";
void requestStop(SimPlatform& platform) { platform.requestStop(); }

struct StopCase {
  const char* where;
  std::function<void(SimCall&)> callUntilStop;   // ends with the step at which the stop comes
  const char* callerLogLine;                     // "" when the call leaves no line
};

// The pause of 125 seconds takes the clock from 20:15 to 20:17, which is why this call is recorded
// with 2 minutes and the other cases of the table with 0. The test of the user record plays it
// too.
void adaAtTheMainMenu(SimCall& call) {
  call.connect("CONNECT 2400")
      .when(ansiQuestion).type("N")
      .when("Please enter your name: ").type("ada lovelace;secret\r")
      .when("Display User and System Stats (Y/n)? ").type("N")
      .when("MAIN MENU: ").pause(125).then(requestStop);
}

// In the expected lines the name and the city with state are each padded to 20 columns, then come
// start and end time, date, speed and minutes. The sysop's own session shows 19200, the speed set
// in the starter board's configuration.
const StopCase stopCases[] = {
    {"at the main menu", adaAtTheMainMenu,
     "Ada Lovelace        New York, NY        20:15/20:17  12-22-26  2400    2"},
    {"in a yes/no question",
     [](SimCall& call) {
       call.connect("CONNECT 2400")
           .when(ansiQuestion).type("N")
           .when("Please enter your name: ").type("ada lovelace;secret\r")
           .when("Display User and System Stats (Y/n)? ").then(requestStop);
     },
     "Ada Lovelace        New York, NY        20:15/20:15  12-22-26  2400    0"},
    {"in a paused listing",
     [](SimCall& call) {
       // "long" opens TEXT/LONG.TXT, which the test below writes with 60 lines so that the listing
       // pauses at its More prompt.
       call.connect("CONNECT 2400")
           .when(ansiQuestion).type("N")
           .when("Please enter your name: ").type("ada lovelace;secret\r")
           .when("Display User and System Stats (Y/n)? ").type("N")
           .when("MAIN MENU: ").type("T")
           .when("TEXT MENU: ").type("long\r")
           .when("-- More: ENTER goes on, SPACE stops --").then(requestStop);
     },
     "Ada Lovelace        New York, NY        20:15/20:15  12-22-26  2400    0"},
    {"before the caller is logged on",
     [](SimCall& call) {
       // No name has been given yet, so there is nobody to record and the expected line is empty.
       call.connect("CONNECT 2400").when(ansiQuestion).type("N").when("Please enter your name: ").then(requestStop);
     },
     ""},
    {"in the sysop's own session",
     [](SimCall& call) { call.local().whenLocal("Waiting for User").type("\r").whenLocal("SYSOP MENU").then(requestStop); },
     "System Operator     Springfield, IL     20:15/20:15  12-22-26 19200    0"},
};

TEST(StopRequest, TheCallEndsRecordedAndTheBoardExitsWithoutAnotherPass) {
  for (const StopCase& c : stopCases) {
    SCOPED_TRACE(c.where);
    SimCall call{"starter-board"};
    // Three passes are allowed although one is expected: a board that went on to wait for the next
    // call would show up in outcome.passes.
    call.startAt("2026-12-22T20:15:00").passes(3);
    // The account is stored with the hash of "SECRET" while the scripts type "secret", so they
    // reach the menus only if the board ignores the case of a password.
    addAccounts(call, {account("Ada Lovelace", hashPassword("SECRET"))});
    std::string longText;
    for (int i = 1; i <= 60; ++i) longText += "Line " + std::to_string(i) + "\r\n";
    call.writeFile("TEXT/LONG.TXT", longText);
    c.callUntilStop(call);
    const SimOutcome outcome = call.run();
    // Steps left over mean the stop did not come where the case wants it, and the checks below
    // would prove nothing. front() is evaluated only on failure, when the list is not empty.
    ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << "\n" << tail(call);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.detail;
    EXPECT_EQ(outcome.passes, 1);
    // A missing log counts as an empty line, which is what the case before the logon expects.
    const std::string callerLog = call.file("CALLER.LOG").exists() ? call.file("CALLER.LOG").line(1) : "";
    EXPECT_EQ(callerLog, c.callerLogLine);
    // Without a caller line there is no name to look for in STATUS.LOG.
    if (*c.callerLogLine == '\0') continue;
    // The name ends at the first double space, the start of its padding: "Ada Lovelace        New
    // York, NY" gives "Ada Lovelace".
    EXPECT_EQ(call.file("STATUS.LOG").line(2), callerLog.substr(0, callerLog.find("  ")));
    if (call.line().isOpen()) ADD_FAILURE() << "the line was left open";
  }
}

TEST(StopRequest, TheCallersRecordIsWrittenAsAtAHangUp) {
  SimCall call{"starter-board"};
  call.startAt("2026-12-22T20:15:00");
  addAccounts(call, {account("Ada Lovelace", hashPassword("SECRET"))});
  adaAtTheMainMenu(call);
  call.run();
  // Ada's is the only account added, and the test reads her record from the start of the file.
  const UserRecord ada = parseUserRecord(call.file("USERFILE.DAT").bytes().substr(0, userRecordLength));
  EXPECT_EQ(ada.fields[userField::lastCallDate], "12-22-26");
  EXPECT_EQ(ada.fields[userField::minutesToday], "2");
  // Dropped without a goodbye: the sysop's hang-up, not a logoff.
  EXPECT_EQ(call.callerText().find("Come back soon!"), std::string::npos);
  // The last eight characters sent to the modem, CR included, must be the escape and the hang-up
  // command, so nothing may follow them.
  EXPECT_EQ(call.line().modemText().substr(call.line().modemText().size() - 8), "+++ATH0\r");
}

TEST(StopRequest, WhileWaitingForACallTheBoardExitsAtOnce) {
  SimCall call{"starter-board"};
  call.startAt("2026-12-22T20:15:00").passes(3).local();
  call.whenLocal("Waiting for User").then(requestStop);
  const SimOutcome outcome = call.run();
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.detail;
  EXPECT_EQ(outcome.passes, 1);
  // No call took place, so the log must not even be created.
  EXPECT_FALSE(call.file("CALLER.LOG").exists());
}

// The event is the next start's: a stop is no time to hand the machine to a batch file.
TEST(StopRequest, ACallPastMidnightDoesNotRunTheDailyEvent) {
  SimCall call{"starter-board"};
  call.startAt("2026-12-22T23:58:00").passes(3);
  addAccounts(call, {account("Ada Lovelace", hashPassword("SECRET"))});
  call.writeFile("EVENT.FLG", "");
  // The batch file would leave EVENT.RAN behind, so its absence below shows that the event did not
  // run.
  call.writeFile("EVENT.BAT", "echo ran > EVENT.RAN\n");
  call.connect("CONNECT 2400")
      .when(ansiQuestion).type("N")
      .when("Please enter your name: ").type("ada lovelace;secret\r")
      .when("Display User and System Stats (Y/n)? ").type("N")
      .when("MAIN MENU: ");
  // The call starts at 23:58, so this time falls on the next day and the stop comes with Ada still
  // at the main menu.
  call.at("00:01:00").then(requestStop);
  const SimOutcome outcome = call.run();
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.detail;
  EXPECT_FALSE(call.file("EVENT.RAN").exists());
  // Offset 40 skips the two 20-column fields for name and place. The date is the day the call
  // ended, the 23rd, not the day it began.
  EXPECT_EQ(call.file("CALLER.LOG").line(1).substr(40), "23:58/00:01  12-23-26  2400    2");
}

}  // namespace
}  // namespace orva
