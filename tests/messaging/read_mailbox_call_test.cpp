// Reading the mailbox at logon and from the main menu, and the EMAIL prompt's keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "messaging/mail_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the call helpers of users/, menus/ and messaging/mail_calls.h

// The letters' "Email #" lines in the order the caller saw them.
std::vector<std::string> lettersShown(const std::string& caller) {
  std::vector<std::string> shown;
  // Each search starts one character past the last hit, so repeated letters are listed again. The
  // cut at the line end leaves entries such as "Email # 1 of 3".
  for (std::size_t at = caller.find("Email # "); at != std::string::npos; at = caller.find("Email # ", at + 1))
    shown.push_back(caller.substr(at, caller.find("\r\n", at) - at));
  return shown;
}

TEST(ReadMailboxCall, TheCheckAtLogonShowsTheLetterBeforeTheBulletin) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  fillGracesMailbox(call, {"Engines"});
  callsIn(call, "grace hopper;cobol");
  // The pause takes a key other than RETURN as well, and the expected text shows it echoed as "X".
  call.when("Press RETURN: ").type("x");
  call.when("EMAIL: ").type("A");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  const std::string& caller = call.callerPlainText();
  EXPECT_THAT(caller, HasSubstr("Stats (Y/n)? No\r\n\r\nChecking for Email... \r\n\r\nYou have 1 piece of email.\r\n"
                                "\r\nPress RETURN: X\r\n\r\nEmail # 1 of 1\r\n\r\n"
                                "To  : Grace Hopper\r\nFrom: Ada Lovelace\r\nSubj: Engines\r\nDate: 12-20-26 @ 09:30\r\n"
                                " \r\nLetter 1 text.\r\n \r\nAda Lovelace from New York, NY\r\n\r\n[60 mins] EMAIL: A\r\n"));
  EXPECT_LT(caller.find("EMAIL: A"), caller.find("Opening Bulletin"));
  // Leaving with "A" keeps the letter.
  EXPECT_TRUE(call.file("MAIL\\0002.001").exists());
}

TEST(ReadMailboxCall, LettersShowInColourWithTheRestCyanAfterTheDate) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  fillGracesMailbox(call, {"Engines", "Looms"});
  // The added "Y" makes this a call in colour. The tests without it compare plain text.
  callsIn(call, "grace hopper;cobol", "Y");
  call.when("Press RETURN: ").type("\r");
  call.when("EMAIL: ").type("A");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  // Each sequence resets first and then sets bright, the colour and a black background, so it does
  // not depend on the colour before it.
  const std::string magenta = "\x1b[0;1;35;40m", yellow = "\x1b[0;1;33;40m", cyan = "\x1b[0;1;36;40m";
  // This looks at callerText because callerPlainText would not show the colour sequences.
  EXPECT_THAT(call.callerText(), HasSubstr(yellow + "You have 2 pieces of email.\r\n"));
  EXPECT_THAT(call.callerText(), HasSubstr("\r\n" + magenta + "Email # 1 of 2\r\n" + yellow +
                                           "\r\nTo  : Grace Hopper\r\nFrom: Ada Lovelace\r\nSubj: Engines\r\n"
                                           "Date: 12-20-26 @ 09:30" + cyan + "\r\n \r\nLetter 1 text.\r\n"));
}

TEST(ReadMailboxCall, NextPreviousOverAndLastThenClearing) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  fillGracesMailbox(call, {"One", "Two", "Three"});
  callsIn(call, "grace hopper;cobol");
  call.when("Press RETURN: ").type("\r");
  // From letter 1 the keys lead to 3, back to 2, 2 again and on to 3, since RETURN works like "N".
  // "Z" and "?" do not show the letter again, which is why 3 appears once there. "N" at the last
  // letter brings the question about clearing.
  for (const char* key : {"P", "P", "V", "\r", "Z", "?", "N"}) call.when("EMAIL: ").type(key);
  call.when("No more Email - Okay to clear your mailbox (N/y)? ").type("N");
  // The mailbox was kept, so this second reading must start again at letter 1 of 3.
  call.when("MAIN MENU: ").type("M");
  call.when("Press RETURN: ").type("\r");
  // Three times "N" goes from letter 1 to 2, to 3 and past the end.
  for (int n = 0; n < 3; ++n) call.when("EMAIL: ").type("N");
  call.when("No more Email - Okay to clear your mailbox (N/y)? ").type("Y");
  call.when("MAIN MENU: ").type("M");
  call.when("Sorry, no Email this time.").type("");
  call.when("MAIN MENU: ").type("E");
  // A part of a name is enough, but the full name found is then put to the caller for
  // confirmation.
  call.when("Send Email to: ").type("grace\r");
  call.when("Send EMAIL to Grace Hopper (Y/n)? ").type("Y");
  writeLetter(call, "", "A note to myself.");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  // The text is cut after the first pause, so both readings are in it and the eight letters form
  // one list.
  const std::string caller = after(call.callerPlainText(), "Press RETURN: ");
  // "P" at letter 1 goes to the last, at 3 back to 2; "V" shows 2 again; the second reading shows
  // all three again.
  EXPECT_EQ(lettersShown(caller), (std::vector<std::string>{"Email # 1 of 3", "Email # 3 of 3", "Email # 2 of 3",
                                                             "Email # 2 of 3", "Email # 3 of 3", "Email # 1 of 3",
                                                             "Email # 2 of 3", "Email # 3 of 3"}));
  EXPECT_THAT(caller, HasSubstr("EMAIL: P\r\n\r\nRead Last Letter\r\nEmail # 3 of 3"));
  EXPECT_THAT(caller, HasSubstr("EMAIL: P\r\n\r\nRead Previous Letter\r\nEmail # 2 of 3"));
  EXPECT_THAT(caller, HasSubstr("EMAIL: V\r\n\r\nRead Letter Over\r\nEmail # 2 of 3"));
  EXPECT_THAT(caller, HasSubstr("EMAIL: \r\n\r\nRead Next Letter\r\nEmail # 3 of 3"));
  EXPECT_THAT(caller, HasSubstr("EMAIL: Z\r\n\r\nInvalid command. Press ? for help menu.\r\n"));
  EXPECT_THAT(caller, HasSubstr("E M A I L"));
  // No kept every letter for the next reading; Yes cleared them, and the next letter is 001 again.
  EXPECT_THAT(caller, HasSubstr("clear your mailbox (N/y)? Yes\r\n\r\nEmail deleted.\r\n"));
  EXPECT_THAT(caller, HasSubstr("MAIN MENU: M\r\n\r\nChecking for Email... \r\n\r\nSorry, no Email this time.\r\n"));
  EXPECT_EQ(call.file("MAIL\\0002.001").line(6), "A note to myself.");
  EXPECT_FALSE(call.file("MAIL\\0002.002").exists());
}

TEST(ReadMailboxCall, ReplyFromTheSecondOfThreeThenTheThird) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  fillGracesMailbox(call, {"One", "Engines", "Three"});
  // A body line that looks like a subject does not change the subject offered.
  call.writeFile("MAIL\\0002.002",
                 letterBytes("Grace Hopper", "Ada Lovelace", "Engines", {"Subj: Not this", "Letter 2 text."}));
  callsIn(call, "grace hopper;cobol");
  call.when("Press RETURN: ").type("\r");
  call.when("EMAIL: ").type("N");
  call.when("EMAIL: ").type("R");
  // The empty subject takes the one offered, which must come from the letter's header and not from
  // the "Subj:" in its text.
  writeLetter(call, "", "Gladly.");
  // No key was typed to move on. After the reply the reader shows letter 3 by itself, and this "A"
  // answers the prompt below it.
  call.when("EMAIL: ").type("A");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  const std::string caller = after(call.callerPlainText(), "EMAIL: R");
  EXPECT_THAT(caller, HasSubstr("EMAIL: R\r\n\r\nReply to Mail\r\nChecking Ada Lovelace's mailbox... \r\n"
                                "\r\nTo  : Ada Lovelace\r\nFrom: Grace Hopper\r\nSubj: Engines\r\n"));
  // The sender's name is complete, so it matches an account without a question.
  EXPECT_THAT(caller, Not(HasSubstr("Send EMAIL to ")));
  EXPECT_THAT(caller, HasSubstr("Sending Email... Email sent.\r\n\r\nEmail # 3 of 3\r\n"));
  // The subject is carried over unchanged, while a reply in a message base adds a reference to it.
  EXPECT_EQ(call.file("MAIL\\0001.001").bytes(),
            "To  : Ada Lovelace\r\nFrom: Grace Hopper\r\nSubj: Engines\r\nDate: 12-22-26 @ 20:15\r\n \r\n"
            "Gladly.\r\n \r\nGrace Hopper from New York, NY\r\n");
}

TEST(ReadMailboxCall, AReplyToAShortSenderNameAsksOnceThenGoesToTheFullName) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  // The sender is given as "Ada" alone, so the reply has to search for the account and ask about
  // the name it finds.
  call.writeFile("MAIL\\0002.001", letterBytes("Grace Hopper", "Ada", "Hello", {"Only my first name."}));
  callsIn(call, "grace hopper;cobol");
  call.when("Press RETURN: ").type("\r");
  call.when("EMAIL: ").type("R");
  call.when("Send EMAIL to Ada Lovelace (Y/n)? ").type("N");
  writeLetter(call, "", "Hello Ada.");
  // This was the one letter, so moving on after the reply meets the end of the mailbox. RETURN
  // takes the default, No, and the letter is still there at the end.
  call.when("No more Email - Okay to clear your mailbox (N/y)? ").type("\r");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  const std::string caller = after(call.callerPlainText(), "EMAIL: R");
  EXPECT_THAT(caller, HasSubstr("Send EMAIL to Ada Lovelace (Y/n)? No\r\n\r\nChecking Ada Lovelace's mailbox... "));
  // The first and the last find agree, so the question came once. The expectation before this one
  // shows that it came at all.
  EXPECT_EQ(caller.find("Send EMAIL to "), caller.rfind("Send EMAIL to "));
  EXPECT_EQ(call.file("MAIL\\0001.001").line(1), "To  : Ada Lovelace");
  EXPECT_TRUE(call.file("MAIL\\0002.001").exists());
}

TEST(ReadMailboxCall, TheSysopsMainMenuMReadsRecordOne) {
  SimCall call{"starter-board"};
  startLocal(call);
  addAdaAndGrace(call);
  // Two mailboxes hold a letter, record 1 and number 0000 of the System Operator. Different
  // subjects show which of them "M" opens.
  call.writeFile("MAIL\\0001.001", letterBytes("Ada Lovelace", "Grace Hopper", "For record one", {"Hi."}));
  call.writeFile("MAIL\\0000.001", letterBytes("System Operator", "Grace Hopper", "Feedback", {"Hi."}));
  call.when("Waiting for User").type("\r");
  call.when("SYSOP MENU: ").type("Q");
  call.when("MAIN MENU: ").type("M");
  call.when("Press RETURN: ").type("\r");
  call.when("EMAIL: ").type("A");
  call.when("MAIN MENU: ").type("G");
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  // The sysop works at the console with no caller on the line, so the checks use shows() and not
  // the caller's text.
  EXPECT_TRUE(shows(call, "Subj: For record one"));
  EXPECT_FALSE(shows(call, "Subj: Feedback"));
}

}  // namespace
}  // namespace orva
