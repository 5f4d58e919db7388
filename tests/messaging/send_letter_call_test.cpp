// Writing letters and feedback from the main menu and at logoff.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "messaging/mail_calls.h"
#include "support/caller_erase.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the call helpers of users/, menus/ and messaging/mail_calls.h

// The main menu's F goes straight to the letter header, with the sysop as recipient and Chit Chat
// as the preset subject. The empty subject given to writeLetter keeps that preset, as the stored
// Subj line shows.
TEST(SendLetterCall, FeedbackGoesToTheSysopsMailboxWithoutAskingForARecipient) {
  // The call is scripted before it happens: when() names the text to wait for and type() the keys
  // to send once it shows. Nothing is played until run(), so steps must be queued in the order the
  // board prompts.
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  callsIn(call, "ada lovelace;secret");
  call.when("MAIN MENU: ").type("F");
  writeLetter(call, "", "The board is fine.");
  logOff(call);
  call.run();
  // Steps left over mean that an awaited prompt did not come, so the checks below would judge an
  // unfinished call. The streamed front() is evaluated only when the assertion fails, so it is not
  // called on an empty list.
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  // Comparing every byte pins the separator lines too: in the file they hold one space, while the
  // caller's screen shows an empty line after the date.
  EXPECT_EQ(call.file("MAIL\\0000.001").bytes(),
            "To  : System Operator\r\nFrom: Ada Lovelace\r\nSubj: Chit Chat\r\nDate: 12-22-26 @ 20:15\r\n \r\n"
            "The board is fine.\r\n \r\nAda Lovelace from New York, NY\r\n");
  const std::string& caller = call.callerText();
  EXPECT_THAT(caller, HasSubstr("MAIN MENU: F\r\n\r\nChecking System Operator's mailbox... \r\n"
                                "\r\nTo  : System Operator\r\nFrom: Ada Lovelace\r\nSubj: Chit Chat\r\n"
                                "Date: 12-22-26 @ 20:15\r\n\r\nCorrect (Y/n/abort)? Yes\r\n"));
  EXPECT_THAT(caller, HasSubstr("\r\nSending Feedback... Feedback sent.\r\n"));
  EXPECT_THAT(caller, Not(HasSubstr("Send Email to: ")));
}


// The three spellings differ in case and length but lead to one mailbox, 0000. The extension
// counts the letters in it, so a single call leaves 001, 002 and 003 in typing order.
TEST(SendLetterCall, SysOrSysopAtTheRecipientPromptIsFeedbackAndNumbersFollowOn) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  callsIn(call, "ada lovelace;secret");
  for (const char* name : {"sys", "Sysop", "system operator"}) {
    call.when("MAIN MENU: ").type("E");
    call.when("Send Email to: ").type(std::string(name) + "\r");
    writeLetter(call, "", std::string("Typed ") + name + ".");
  }
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  EXPECT_THAT(call.file("MAIL\\0000.001").lines(), ::testing::Contains("Typed sys."));
  EXPECT_THAT(call.file("MAIL\\0000.002").lines(), ::testing::Contains("Typed Sysop."));
  EXPECT_THAT(call.file("MAIL\\0000.003").lines(), ::testing::Contains("Typed system operator."));
  EXPECT_EQ(call.file("MAIL\\0000.003").line(1), "To  : System Operator");
  // Each went through the sysop's mailbox, and no user was looked up.
  const std::string& caller = call.callerPlainText();
  // A typed "sys" is echoed as "Sys", and the mailbox check follows it directly, with no
  // confirmation in between.
  EXPECT_THAT(caller, HasSubstr("Send Email to: Sys\r\n\r\nChecking System Operator's mailbox... "));
  EXPECT_THAT(caller, Not(HasSubstr("not in system userfile.")));
  EXPECT_THAT(caller, Not(HasSubstr("Send EMAIL to ")));
}

// An unknown name drops the caller back to the main menu, a first name alone has to be confirmed,
// and a full name is taken at once. No at the confirmation returns to the recipient prompt, not to
// the menu.
TEST(SendLetterCall, AFirstNameIsConfirmedAsTheFullNameAndNoAsksAgain) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  callsIn(call, "ada lovelace;secret");
  call.when("MAIN MENU: ").type("E");
  call.when("Send Email to: ").type("nobody\r");
  call.when("MAIN MENU: ").type("E");
  call.when("Send Email to: ").type("grace\r");
  call.when("Send EMAIL to Grace Hopper (Y/n)? ").type("N");
  // The three spaces are echoed as typed, yet the name still matches Grace Hopper.
  call.when("Send Email to: ").type("grace   hopper\r");
  writeLetter(call, "compilers", "About the compiler.");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  const std::string caller = after(call.callerPlainText(), "MAIN MENU: E");
  EXPECT_THAT(caller, HasSubstr("Send Email to: Nobody\r\n\r\nNobody not in system userfile.\r\n"));
  EXPECT_THAT(caller, HasSubstr("Send Email to: Grace\r\n\r\nSend EMAIL to Grace Hopper (Y/n)? No\r\n"
                                "\r\nSend Email to: Grace   Hopper\r\n\r\nChecking Grace Hopper's mailbox... \r\n"
                                "\r\nTo  : Grace Hopper\r\nFrom: Ada Lovelace\r\nSubj: "));
  // The typed subject takes the place of the preset.
  EXPECT_THAT(caller, HasSubstr("Subj: Chit Chat" + testing::callerErased(9) + "Compilers\r\nDate: "));
  // The first and last occurrence being the same one means the question was asked once, for
  // "grace", and not again for the full name.
  EXPECT_EQ(caller.find("Send EMAIL to "), caller.rfind("Send EMAIL to "));
  EXPECT_EQ(call.file("MAIL\\0002.001").bytes(),
            "To  : Grace Hopper\r\nFrom: Ada Lovelace\r\nSubj: Compilers\r\nDate: 12-22-26 @ 20:15\r\n \r\n"
            "About the compiler.\r\n \r\nAda Lovelace from New York, NY\r\n");
  // The four digits come from the recipient, 0002 for Grace, so no letter may turn up under 0001.
  EXPECT_FALSE(call.file("MAIL\\0001.001").exists());
}

// With 001 to 003 already in the mailbox the new letter becomes 004. The last of the old ones must
// keep its subject, and 005 must not appear.
TEST(SendLetterCall, ANewLetterFollowsTheLastOne) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  fillGracesMailbox(call, {"One", "Two", "Three"});
  callsIn(call, "ada lovelace;secret");
  call.when("MAIN MENU: ").type("E");
  call.when("Send Email to: ").type("grace hopper\r");
  writeLetter(call, "", "The fourth.");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  EXPECT_EQ(call.file("MAIL\\0002.004").line(6), "The fourth.");
  EXPECT_EQ(call.file("MAIL\\0002.003").line(3), "Subj: Three");
  EXPECT_FALSE(call.file("MAIL\\0002.005").exists());
}

// Nothing is written when the caller gives up: a short subject, abort at the header, the text
// abandoned in the editor, or a caller without the mail privilege (who may still write feedback).
TEST(SendLetterCall, NothingIsWrittenForALetterGivenUp) {
  SimCall call{"starter-board"};
  setConfig(call, "Default Message Access", "ABCDEF1234");
  addAdaAndGrace(call);
  callsIn(call, "ada lovelace;secret");
  call.when("MAIN MENU: ").type("E");
  // This step types nothing. It only holds the script until the refusal has been shown, before the
  // next menu prompt is answered.
  call.when("Sorry, access not authorized.").type("");
  call.when("MAIN MENU: ").type("F");
  // A one-character subject is too short and ends the letter at once, whereas the bare Return
  // further down accepts the preset and goes on to the header.
  call.when("Subj: ").type("x\r");
  call.when("MAIN MENU: ").type("F");
  call.when("Subj: ").type("\r");
  call.when("Correct (Y/n/abort)? ").type("A");
  call.when("MAIN MENU: ").type("F");
  call.when("Subj: ").type("\r");
  call.when("Correct (Y/n/abort)? ").type("N");
  // After No the subject is asked for again, and this time the header is accepted so that the
  // letter gets as far as the editor.
  call.when("Subj: ").type("second thoughts\r");
  call.when("Correct (Y/n/abort)? ").type("Y");
  call.when("ANSI Screen Editor (N/y)? ").type("N");
  call.when("1  : ").type("Never mind.\r");
  // An empty line ends the typing and brings up the editor's own prompt, where A still needs a Yes
  // before the text is dropped.
  call.when("2  : ").type("\r");
  call.when("LINE EDITOR: ").type("A");
  call.when("Abort (N/y)? ").type("Y");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  EXPECT_FALSE(call.file("MAIL\\0000.001").exists());
  // The letter refused for lack of privilege must stop before the recipient prompt, and the
  // feedback attempts do not show that prompt at all.
  EXPECT_THAT(call.callerPlainText(), Not(HasSubstr("Send Email to: ")));
  EXPECT_THAT(call.callerPlainText(), Not(HasSubstr("sent.")));
  // No at the header asks for the subject again, offering the preset once more.
  EXPECT_THAT(call.callerPlainText(), HasSubstr("Correct (Y/n/abort)? No\r\n\r\nTo  : System Operator\r\n"
                                                "From: Ada Lovelace\r\nSubj: Chit Chat"));
}

// Both refusals follow the mailbox check and lead back to the main menu, so a caller does not type
// a letter that has no file name to go to.
TEST(SendLetterCall, AFullMailboxOrARecordBeyondFourDigitsRefusesBeforeComposing) {
  SimCall call{"starter-board"};
  // Zed's record number, 10000, cannot be written in a letter file's four digits.
  UserRecord zed = account("Zed Zebra", hashPassword("ZZZZ"));
  std::string users = recordBytes(account("Ada Lovelace", hashPassword("SECRET"))) +
                      recordBytes(account("Grace Hopper", hashPassword("COBOL")));
  // Padding with blanks to 9999 records makes Zed's record start at offset 9999 *
  // userRecordLength, which is record 10000 when counting from 1.
  users.resize(9999 * userRecordLength, ' ');
  call.writeFile("USERFILE.DAT", users + recordBytes(zed));
  // The record numbers here must agree with the positions in USERFILE.DAT: 1 and 2 at the front,
  // 10000 after the padding.
  call.writeFile("USERFILE.KEY", *formatKeyRecord({"Ada Lovelace", 1}) + *formatKeyRecord({"Grace Hopper", 2}) +
                                     *formatKeyRecord({"Zed Zebra", 10000}));
  // Extensions 001 to 999 use up each three-digit number in Grace's mailbox. The longest name is
  // 13 characters and its terminator, within the 16 bytes of the buffer.
  for (int n = 1; n <= 999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "MAIL\\0002.%03d", n);
    call.writeFile(name, "x\r\n");
  }
  callsIn(call, "ada lovelace;secret");
  call.when("MAIN MENU: ").type("E");
  call.when("Send Email to: ").type("grace hopper\r");
  call.when("MAIN MENU: ").type("E");
  call.when("Send Email to: ").type("zed zebra\r");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  const std::string& caller = call.callerPlainText();
  EXPECT_THAT(caller, HasSubstr("Checking Grace Hopper's mailbox... \r\n\r\nSorry, Grace Hopper's mailbox is full.\r\n"));
  EXPECT_THAT(caller, HasSubstr("Checking Zed Zebra's mailbox... \r\n\r\nSorry, Zed Zebra cannot receive Email.\r\n"));
  EXPECT_THAT(caller, Not(HasSubstr("Subj: ")));
  // The 999 letters and the directory's .keep: no new name of any length.
  const std::filesystem::directory_iterator mail(call.file("MAIL").hostPath());
  EXPECT_EQ(std::distance(begin(mail), end(mail)), 1000);
}

// G offers comments before hanging up, and Yes leads into the same letter steps as F. No logOff()
// is queued because the logoff is already under way and resumes once the letter is sent.
TEST(SendLetterCall, CommentsAtLogoffAreFeedback) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  callsIn(call, "ada lovelace;secret");
  call.when("MAIN MENU: ").type("G");
  call.when("(N/y/abort)? ").type("Y");
  writeLetter(call, "goodbye", "Thanks for the board.");
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  EXPECT_EQ(call.file("MAIL\\0000.001").line(3), "Subj: Goodbye");
  EXPECT_EQ(call.file("MAIL\\0000.001").line(6), "Thanks for the board.");
  EXPECT_THAT(call.callerPlainText(), HasSubstr("Feedback sent.\r\n"));
  // Searching only the text after the confirmation proves the order: the letter is finished first,
  // then the logoff summary appears.
  EXPECT_THAT(after(call.callerPlainText(), "Feedback sent."), HasSubstr("Logged in : 20:15\r\n"));
}

TEST(SendLetterCall, ADropWhileComposingLeavesNoLetter) {
  SimCall call{"starter-board"};
  addAdaAndGrace(call);
  callsIn(call, "ada lovelace;secret");
  call.when("MAIN MENU: ").type("F");
  call.when("Subj: ").type("\r");
  call.when("Correct (Y/n/abort)? ").type("Y");
  call.when("ANSI Screen Editor (N/y)? ").type("N");
  call.when("1  : ").type("Half a tho");
  call.after(600).dropCarrier();
  call.run();
  EXPECT_FALSE(call.file("MAIL\\0000.001").exists());
  EXPECT_TRUE(call.file("CALLER.LOG").exists());
}

TEST(SendLetterCall, AMissingMailDirectoryIsReportedAndNothingClaimsTheLetterSent) {
  SimCall call{"starter-board"};
  // NOMAIL does not exist on the board. The missing directory does not stop the caller from
  // composing; it shows only when the finished letter is sent.
  setConfig(call, "Mail Directory", "NOMAIL");
  addAdaAndGrace(call);
  callsIn(call, "ada lovelace;secret");
  call.when("MAIN MENU: ").type("F");
  writeLetter(call, "", "Lost?");
  // These steps can only be used up if the board survives the failed write and shows the main menu
  // again.
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  // The letter's file cannot be created, and the write into it after that fails too, back to the main
  // menu.
  EXPECT_THAT(call.callerPlainText(), HasSubstr("Sending Feedback... \r\nPath not found.\r\n\r\n"
                                                "Bad file name/# error. MAIN MENU recover.\r\n\r\n[60 mins] MAIN MENU: "));
  EXPECT_THAT(call.callerPlainText(), Not(HasSubstr("Feedback sent.")));
}

}  // namespace
}  // namespace orva
