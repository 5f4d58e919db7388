/*
 * Plays whole scripted calls through the file transfer menu of a simulated board and compares the
 * text that reached the screen. The logon, the prompts with their answers and the logoff are
 * queued in order first; nothing is played until run(). An empty pendingSteps() then shows that
 * the script was used up, which has to hold before the text is worth checking. Typing an empty
 * string only waits for a text, and settings such as access or closed files are made before run().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menus/menu_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the call helpers

// The screen shows the minutes left before these prompts, as in "[60 mins] UL/DL [All]: ". The
// constants leave that part out, so a step does not depend on the time left.
const std::string allPrompt = "UL/DL [All]: ";
const std::string generalPrompt = "UL/DL [General Files]: ";

// How often the text occurs.
int count(const std::string& text, const std::string& part) {
  int n = 0;
  // The search goes on one character after the last match, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(TransferMenuCall, KeysListSelectStepShowAndLeave) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("X");
  call.when(allPrompt).type("L");
  // The listing over all sections stops at this pause, and without the ENTER the menu prompt for
  // the next step would not come.
  call.when("-- More: ENTER goes on, SPACE stops --").type("\r");
  call.when(allPrompt).type("S");
  // "?" lists the sections and asks again, so the choice needs a second step. The small "a" is
  // taken as section A, which the General Files prompt after it proves.
  call.when("Select Transfer Section: ").type("?");
  call.when("Select Transfer Section: ").type("a");
  call.when(generalPrompt).type("+");
  call.when("UL/DL [Utilities]: ").type("-");
  call.when(generalPrompt).type("F");
  call.when("Search for: ").type("rules\r");
  call.when(generalPrompt).type("T");
  call.when("Sorry, access not authorized.").type("");
  call.when(generalPrompt).type("^");
  call.when(generalPrompt).type("Z");
  call.when("Invalid command. Press ? for help menu.").type("");
  call.when(generalPrompt).type("?");
  call.when(generalPrompt).type("H");
  call.when(generalPrompt).type("X");
  call.when(generalPrompt).type("G");
  // "A" gives up the logoff, and the menu prompt has to come back for the Q that follows.
  call.when("(N/y/abort)? ").type("A");
  call.when(generalPrompt).type("Q");
  logOff(call);
  call.run();
  // The message after << is built only when the assertion fails, so front() is never called on an
  // empty list. It names the first step that was not reached.
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  const std::string& text = call.callerPlainText();
  EXPECT_THAT(text, HasSubstr("MAIN MENU: X\r\n\r\n[60 mins] UL/DL [All]: L"));
  // "L" over All walks the three sections of the starter board.
  const std::string listing = after(text, "UL/DL [All]: L");
  EXPECT_THAT(listing, HasSubstr("Download Directory - General Files Files - Section A"));
  EXPECT_THAT(listing, HasSubstr("Download Directory - Utilities Files - Section B"));
  EXPECT_THAT(listing, HasSubstr("Download Directory - Text & Documents Files - Section C"));
  EXPECT_THAT(listing, HasSubstr("\r\nTotal files: 5\r\n\r\n[60 mins] UL/DL [All]: S"));
  // Both left entries are filled to 34 columns: "[A] General Files" has 17 characters and gets 17
  // spaces, "[C] Text & Documents" has 20 and gets 14.
  EXPECT_THAT(text, HasSubstr("Select Transfer Section: ?\r\n\r\n[A] General Files" + std::string(17, ' ') +
                              "[B] Utilities\r\n[C] Text & Documents" + std::string(14, ' ') +
                              "[!] All Transfer Sections\r\n"));
  EXPECT_THAT(text, HasSubstr("UL/DL [Utilities]: -\r\n\r\n[60 mins] UL/DL [General Files]: F"));
  const std::string search = after(text, "Search for: RULES");
  EXPECT_THAT(search, HasSubstr("Search Download Directory - General Files Files - Section A"));
  EXPECT_THAT(search, HasSubstr("2   RULES.TXT        113  12-01-26   0 THE HOUSE RULES, SHORT AND PLAIN\r\n"));
  EXPECT_THAT(search, HasSubstr("\r\nMatches found: 1\r\n"));
  // "^" without privilege 9 does nothing at all.
  EXPECT_THAT(text, HasSubstr("[General Files]: ^\r\n\r\n[60 mins] UL/DL [General Files]: Z"));
  EXPECT_THAT(after(text, "[General Files]: ?"), HasSubstr("F I L E   T R A N S F E R"));
  EXPECT_THAT(after(text, "[General Files]: H"), HasSubstr("Help with file transfer"));
  EXPECT_THAT(after(text, "[General Files]: X"), HasSubstr("No new uploads found."));
  EXPECT_THAT(text, HasSubstr("UL/DL [General Files]: Q\r\n\r\n[60 mins] MAIN MENU: "));
}

// P, D and B: the protocol chosen shows on the file page, a batch switches Xmodem to Zmodem.
TEST(TransferMenuCall, ProtocolDownloadAndBatchKeys) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("X");
  call.when(allPrompt).type("P");
  call.when("PROTOCOL: ").type("C");
  // Nothing is selected yet, so B only says so and returns to the menu. The batch that works comes
  // after S on the file page has put a file into the queue.
  call.when(allPrompt).type("B");
  call.when(allPrompt).type("P");
  call.when("PROTOCOL: ").type("K");
  // No section is chosen under All, so D asks for one before the file number. The choice stays
  // afterwards, which is why the next prompts name General Files.
  call.when(allPrompt).type("D");
  call.when("Select Transfer Section: ").type("A");
  call.when("Download File #: ").type("1\r");
  call.when("DL Command: ").type("S");
  call.when(generalPrompt).type("B");
  call.when("Batch Command: ").type("C");
  // The file page is opened a second time because it prints the current protocol. Xmodem 1k was on
  // it before the batch, and Zmodem is expected after it.
  call.when(generalPrompt).type("D");
  call.when("Download File #: ").type("1\r");
  call.when("DL Command: ").type("Q");
  call.when(generalPrompt).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  const std::string& text = call.callerPlainText();
  EXPECT_THAT(text, HasSubstr("Protocol is now set to Xmodem CRC"));
  EXPECT_THAT(after(text, "[All]: B"), HasSubstr("No files selected."));
  EXPECT_THAT(after(text, "[All]: D"), HasSubstr("Please set xfer section 1st."));
  EXPECT_THAT(after(text, "[All]: D"), HasSubstr("Protocol   : Xmodem 1k "));
  EXPECT_THAT(after(text, "DL Command: S"), HasSubstr(" selected."));
  EXPECT_THAT(after(text, "[General Files]: B"), HasSubstr("BATCH Multiple File Download Mode"));
  EXPECT_THAT(after(text, "Batch Command: C"), HasSubstr("Protocol   : Zmodem    "));
}

TEST(TransferMenuCall, TheSysopsPrivilegeShowsTheTransferLog) {
  SimCall call{"starter-board"};
  // The 9 in the access string opens the log, which the first test's caller was refused. The log
  // is written before run(), and its line must come out unchanged under the heading.
  callerLogsOn(call, "AB129");
  call.writeFile("XFER.LOG", "Ada Lovelace         D  1 WELCOME.TXT\r\n");
  call.when("MAIN MENU: ").type("X");
  call.when(allPrompt).type("T");
  call.when(allPrompt).type("M");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  EXPECT_THAT(after(call.callerPlainText(), "[All]: T"),
              HasSubstr("Time/Date       Protocol (CPS %)\r\n" + std::string(79, '-') +
                        "\r\nAda Lovelace         D  1 WELCOME.TXT\r\n"));
}

TEST(TransferMenuCall, TheMessageMenuAndBack) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  call.when("MAIN MENU: ").type("X");
  call.when(allPrompt).type("A");
  // X in the message menu leads back to the transfer menu with All still chosen, and M then leaves
  // for the main menu, where logOff goes on.
  call.when("General Discussion [A]: ").type("X");
  call.when(allPrompt).type("M");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  EXPECT_THAT(call.callerPlainText(), HasSubstr("General Discussion [A]: X\r\n\r\n[60 mins] UL/DL [All]: M"));
}

// Two boards, each giving one of the privileges. With "AB2" the caller gets into the files but A
// to the messages is refused, so that way needs 1. With "AB1" the messages open from the main menu
// but X to the files is refused, so that way needs 2.
TEST(TransferMenuCall, PrivilegesOneAndTwoGuardTheWaysInAndOut) {
  SimCall call{"starter-board"};
  callerLogsOn(call, "AB");
  setConfig(call, "Default Message Access", "AB2");
  call.when("MAIN MENU: ").type("X");
  call.when(allPrompt).type("A");
  call.when("Sorry, access not authorized.").type("");
  call.when(allPrompt).type("M");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  EXPECT_THAT(call.callerPlainText(), Not(HasSubstr("General Discussion [A]")));

  SimCall without{"starter-board"};
  callerLogsOn(without, "AB");
  setConfig(without, "Default Message Access", "AB1");
  without.when("MAIN MENU: ").type("X");
  without.when("Sorry, access not authorized.").type("");
  without.when("MAIN MENU: ").type("A");
  // X is refused without a word here: the same prompt simply comes again, while the main menu says
  // that access is not authorized.
  without.when("General Discussion [A]: ").type("X");
  without.when("General Discussion [A]: ").type("M");
  logOff(without);
  without.run();
  ASSERT_TRUE(without.pendingSteps().empty()) << without.pendingSteps().front() << without.callerPlainText();
  EXPECT_THAT(without.callerPlainText(), Not(HasSubstr("UL/DL")));
  EXPECT_THAT(without.callerPlainText(), HasSubstr("[A]: X\r\n\r\n[60 mins] General Discussion [A]: M"));
}

TEST(TransferMenuCall, ClosedFilesSendACallerBack) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  setConfig(call, "File Transfer Open", "N");
  call.when("MAIN MENU: ").type("X");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  // The notice is followed directly by the main menu prompt, with no transfer prompt between them.
  // The G at the end is the first key of logOff.
  EXPECT_THAT(call.callerPlainText(),
              HasSubstr("MAIN MENU: X\r\n\r\nSorry, the file transfer section is presently closed.\r\n\r\n"
                        "[60 mins] MAIN MENU: G"));
  EXPECT_THAT(call.callerPlainText(), Not(HasSubstr("UL/DL")));
}

TEST(TransferMenuCall, ClosedFilesStillOpenToTheSysopAtTheKeyboard) {
  SimCall call{"starter-board"};
  localLogon(call);
  setConfig(call, "File Transfer Open", "N");
  call.when("MAIN MENU: ").type("X");
  call.when(allPrompt).type("L");
  call.when("-- More: ENTER goes on, SPACE stops --").type("\r");
  call.when("Total files:").type("");
  call.when(allPrompt).type("M");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
  const std::string& text = call.localPlainText();
  // The local caller sees the notice but is let in. It comes once before the prompt answered with
  // L and once before the one answered with M, hence 2.
  EXPECT_EQ(count(text, "Sorry, the file transfer section is presently closed."), 2) << "before every prompt";
  EXPECT_THAT(text, HasSubstr("Total files: 5"));
}

}  // namespace
}  // namespace orva
