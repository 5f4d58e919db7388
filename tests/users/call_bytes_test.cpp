// The bytes a caller receives, and the sysop's screen shows, at logon, in the application and at
// logoff, for a caller without colour and one with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "menus/menu_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the call helpers of users/user_calls.h and menus/menu_calls.h

// Each sequence resets the attributes (0), sets bold (1), one foreground colour (31 to 37) and a
// black background (40), so none depends on the colour before it. The tests join them with the
// text to spell out the exact bytes expected.
const std::string red = "\x1b[0;1;31;40m", green = "\x1b[0;1;32;40m", yellow = "\x1b[0;1;33;40m",
                  magenta = "\x1b[0;1;35;40m", cyan = "\x1b[0;1;36;40m", white = "\x1b[0;1;37;40m";

// Ada calls at 20:15, answers the colour question, types her name line and each password asked for,
// and logs off at once.
void adaCalls(SimCall& call, const std::string& colour, const std::string& nameLine,
              std::initializer_list<std::string> passwords) {
  // The clock has to be set before the call connects: the logged-in and logged-out times checked
  // below both come from it, and both stay at 20:15 because the scripted caller spends no time.
  call.startAt("2026-12-22T20:15:00");
  addAccounts(call, {account("Ada Lovelace", hashPassword("SECRET"))});
  // These steps are only queued here and are played by run(). The colour question takes a single
  // key, so its answer has no "\r", while the name line brings its own.
  call.connect("CONNECT 2400").when(ansiQuestion).type(colour).when("Please enter your name: ").type(nameLine);
  // One step is queued for each password, so the list must match the number of prompts: a password
  // too many stays in pendingSteps() and fails the test.
  for (const std::string& password : passwords) call.when("System Password: ").type(password);
  logOffAfterWelcome(call);
  call.run();
}

TEST(CallBytes, LogonWithThePasswordPromptAndTheLogoff) {
  SimCall call{"starter-board"};
  // The account's hash was made from "SECRET", so the second answer also shows that lower case is
  // accepted. The prompt masks each key with an underscore: five for "wrong", six for "secret".
  adaCalls(call, "N", "ada lovelace\r", {"wrong\r", "secret\r"});
  // If a prompt never came, the script stopped early and the byte checks below would only report
  // confusing differences, so the test ends here and prints what the caller saw.
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string& caller = call.callerText();
  // "Searching..." is taken back by twelve backspaces before the password prompt.
  EXPECT_THAT(caller, HasSubstr("\r\nPlease enter your name: Ada Lovelace\r\nSearching..." + std::string(12, '\b') +
                                "       System Password: _____\r\n\r\nIncorrect!\r\n"
                                "       System Password: ______\r\n\r\n"
                                "ORVANET Starter Board Welcomes Ada Lovelace!\r\n"
                                "\r\nDisplay User and System Stats (Y/n)? No\r\n"));
  EXPECT_THAT(caller,
              HasSubstr("MAIN MENU: G\r\n\r\nLog off - Leave the System Operator Comments (N/y/abort)? No\r\n"));
  EXPECT_THAT(caller, HasSubstr("\r\nLogged in : 20:15\r\nLogged out: 20:15\r\nTime used : 0 mins 0 secs.\r\n"
                                "\r\nThanks for calling the ORVANET Starter Board. Come back soon!\r\n\r\n"));
  // The accounting is written on the sysop's screen alone, after the goodbye.
  const std::string accounting = "Updating Caller Log... \r\n\r\nUpdating Ada Lovelace's user file... \r\n"
                                 "\r\nUpdating System Statistic's Log... \r\n\r\n";
  EXPECT_TRUE(shows(call, "Come back soon!\r\n\r\n" + accounting));
  // The check before this one finds the accounting text on the sysop's side; this one is needed to
  // show that none of it went down the line as well.
  EXPECT_THAT(caller, Not(HasSubstr("Updating")));
}

TEST(CallBytes, LogonAndLogoffInColour) {
  SimCall call{"starter-board"};
  // The first wrong try is spent on the name line, after the ";", so just one password is queued
  // for the prompt that follows.
  adaCalls(call, "Y", "ada lovelace;wrong\r", {"secret\r"});
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string& caller = call.callerText();
  EXPECT_THAT(caller, HasSubstr("\r\n" + yellow + "Please enter your name: "));
  // A wrong password on the name line: no "Searching...", straight to "Incorrect!" and the prompt.
  EXPECT_THAT(caller, HasSubstr(white + "\r\n\r\n" + red + "Incorrect!\r\n" + yellow + "       System Password: "));
  EXPECT_THAT(caller, Not(HasSubstr("Searching...")));
  EXPECT_THAT(caller, HasSubstr("\r\n" + cyan + "ORVANET Starter Board Welcomes Ada Lovelace!\r\n"));
  EXPECT_THAT(caller,
              HasSubstr("\r\n" + green + "Display User and System Stats" + green + " (Y/n)? " + white + "No\r\n"));
  EXPECT_THAT(caller, HasSubstr("\r\n" + red + "Log off - " + cyan + "Leave the System Operator Comments " + yellow +
                                "(N/y/abort)? "));
  EXPECT_THAT(caller, HasSubstr("\r\n" + magenta + "Logged in : 20:15\r\n" + cyan + "Logged out: 20:15\r\n" + white +
                                "Time used : 0 mins 0 secs.\r\n"));
  // The middle line is blue (34), which has no constant above, so its sequence is written out.
  EXPECT_TRUE(shows(call, yellow + "Updating Caller Log... \r\n\r\n\x1b[0;1;34;40mUpdating Ada Lovelace's user file... "
                                   "\r\n\r\n" + cyan + "Updating System Statistic's Log... \r\n\r\n"));
}

TEST(CallBytes, MissingOpeningBulletinIsNamedAndTheMenuFollows) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("B");
  logOff(call);
  // The bulletin must go after SimCall has set up its directory and before run() plays the call.
  // The result of remove is not checked, but a file left in place would fail both expectations
  // below.
  std::remove((call.directory() + "/OB").c_str());
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  // The two places word a missing file differently: the logon says OB not found without quotes and
  // goes on to the menu, while the B command quotes the name. The menu still offers the full 60
  // minutes.
  EXPECT_THAT(call.callerText(), HasSubstr("Stats (Y/n)? No\r\n\r\nChecking for Email... \r\n\r\nSorry, no Email this time.\r\n"
                                           "\r\nOB not found.\r\n\r\n[60 mins] MAIN MENU: "));
  EXPECT_THAT(call.callerText(), HasSubstr("MAIN MENU: B\r\n\r\n\"OB\" file not found.\r\n"));
}

TEST(CallBytes, ApplicationInColourUpToThePendingValidation) {
  SimCall call{"starter-board"};
  // A 0 in the access is what marks an account as pending, so this default makes the application
  // end with the validation notice.
  setConfig(call, "Default Message Access", "0");
  call.startAt("2026-12-22T20:15:00");
  call.connect("CONNECT 2400")
      .when(ansiQuestion).type("Y")
      .when("Please enter your name: ").type("grace hopper\r");
  // No account was added for this name, so the search fails and the caller is offered the
  // application.
  call.when("Apply for System Usership").type("Y");
  answerApplication(call, "");
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  // The centring checked below can be worked out by hand: the title has 24 characters, so (80 -
  // 24) / 2 = 28 spaces; the request has 40 with its trailing space, so 20. The ten NUL bytes are
  // built by count because a plain C string would end at the first one.
  const std::string& caller = call.callerText();
  EXPECT_THAT(caller, HasSubstr(magenta + "Searching..." + red + "Userfile not found.\r\n\r\n" + magenta +
                                "Apply for System Usership" + green + " (Y/n)? " + white + "Yes\r\n"));
  // The title and the request centred on 80 columns after the cleared screen, then an empty line.
  EXPECT_THAT(caller, HasSubstr("\f" + std::string(10, '\0') + green + std::string(28, ' ') +
                                "Ye Olde ORVA Application\r\n" + std::string(20, ' ') +
                                "Please enter the following information: \r\n\r\n" + yellow + "Name      : "));
  // Cyan is sent twice in a row here: the colour bytes go out again for a new message even when
  // the colour stays the same.
  EXPECT_THAT(caller, HasSubstr("\r\n" + cyan + "Checking for duplicate and/or disallowed username... \r\n\r\n" + cyan +
                                "No duplicate username found.\r\n\r\n" + magenta +
                                "Adding you into the system userfiles... \r\n\r\nUpdating the system NEW USER log... "
                                "\r\n" + red + "Your System validation is now pending.\r\n\r\n" + white +
                                "Please try back after 24 hours.\r\n"));
  // Comparing the whole file shows that the application added exactly one line, stamped with the
  // simulated clock's date and time.
  EXPECT_EQ(call.file("NEWUSER.LOG").bytes(), "Grace Hopper         New York/NY             12-22-26 - 20:15\r\n");
}

}  // namespace
}  // namespace orva
