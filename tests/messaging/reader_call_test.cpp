/*
 * Plays calls that read messages and checks what the caller sees, at times byte for byte, and how
 * the last-read position and the message files stand afterwards. The tests build a base from an
 * index of highest numbers and from message files, then queue answers to prompts and run the call.
 * What can be read is a window whose low end follows from the highest number and the number of
 * messages kept: 100 with 20 kept starts at 81. Numbers inside it may lack a file. Tables of cases
 * cover the variants of a key or notice, with a new SimCall for each row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "messaging/message_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the call helpers

// "N" at the message menu: the count of new messages, the window they come from, and each one
// followed by the prompt.
TEST(ReaderCall, NewMessagesAreCountedInsideTheWindowAndShownFromTheLastRead) {
  struct Case {
    int lastRead, high, kept;
    const char* told;
    int first;   // the first number shown; 0 for none
  };
  // The count starts after the last-read position or at the window's low end, whichever is higher.
  // With 40 of 45 read, 41 to 45 are the 5 new ones; with 10 of 100 read and 20 kept, 81 to 100
  // are the 20. In the last row the position 90 is set back to 1, which then counts as read: 45 -
  // 1 = 44 new, beginning with 2.
  const Case cases[] = {
      {40, 45, 100, "5 NEW General Discussion messages: ", 41},
      {10, 100, 20, "20 NEW General Discussion messages: ", 81},
      {44, 45, 100, "1 NEW General Discussion message: ", 45},
      {45, 45, 100, "No NEW General Discussion messages... ", 0},
      // A position beyond the base's end (a renumbered base) is set back to the window's low end.
      {90, 45, 100, "44 NEW General Discussion messages: ", 2},
  };
  for (const Case& c : cases) {
    SimCall call{"starter-board"};
    callerLogsOn(call);
    setLastReadA(call, c.lastRead);
    setConfig(call, "Messages Kept per Base", std::to_string(c.kept));
    writeIndex(call, {c.high});
    // The low end comes out negative when the base is shorter than the number kept, as in 45 - 100
    // + 1 = -54, so the files then start at 1.
    writeMessages(call, std::max(1, c.high - c.kept + 1), c.high);
    toMessageMenu(call);
    call.when(baseA).type("N");
    // With nothing new the reader does not prompt and the menu returns at once, so the Q has to
    // wait for whichever prompt the row leads to.
    if (c.first != 0) call.when(readPrompt).type("Q");
    else call.when(baseA).type("Q");
    logOff(call);
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << c.told << call.pendingSteps().front() << call.callerPlainText();
    const std::string& text = call.callerPlainText();
    EXPECT_THAT(text, HasSubstr("Checking for NEW General Discussion messages... \r\n\r\n" + std::string(c.told)));
    if (c.first != 0) {
      const std::string title = "General Discussion Message # " + std::to_string(c.first) + " of " + std::to_string(c.high);
      EXPECT_THAT(text, HasSubstr(title + "\r\n\r\nTo  : All\r\nFrom: Mary Major\r\nSubj: Number " +
                                  std::to_string(c.first) + "\r\n"));
      // Showing a message is enough to count it as read: the caller quits at the first prompt, yet
      // the position has moved to that message.
      EXPECT_EQ(storedLastReadA(call), c.first) << c.told;
    }
  }
}

TEST(ReaderCall, FiveNewOfFortyFiveEachEndAtThePromptAndCountAsRead) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  setLastReadA(call, 40);
  writeIndex(call, {45});
  writeMessages(call, 36, 45);
  toMessageMenu(call);
  call.when(baseA).type("N");
  // The last N, typed at message 45, has no message to go to and brings the end notice.
  for (int n = 41; n <= 45; ++n) call.when(readPrompt).type("N");
  call.when("End of General Discussion messages.").type("");
  call.when(baseA).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  const std::string& text = call.callerPlainText();
  EXPECT_EQ(occurrences(text, readPrompt), 5);
  // The notice also answers the N at message 45, hence five of them although only four lead to a
  // message.
  EXPECT_EQ(occurrences(text, "Next Message"), 5);
  for (int n = 41; n <= 45; ++n) EXPECT_THAT(text, HasSubstr("Message # " + std::to_string(n) + " of 45"));
  EXPECT_THAT(text, Not(HasSubstr("Message # 40 of")));
  EXPECT_EQ(storedLastReadA(call), 45);
  const UserRecord record = parseUserRecord(call.file("USERFILE.DAT").bytes());
  EXPECT_EQ(record.fields[userField::readCount], "14");
  EXPECT_EQ(call.file("STATUS.LOG").line(8), "5");
}

// Forward reading: "Start at" offers the last-read position; at most four digits count; anything but
// digits goes back to the message menu.
TEST(ReaderCall, ForwardReadingStartsAtTheNumberTyped) {
  struct Case {
    const char* entry;
    int high;
    const char* shows;
  };
  // Of 12345 the fifth digit is dropped and reading starts at 1234. A bare return takes the number
  // offered: 2000 - 2000 + 1 = 1. The letter in 12a spoils the whole entry, so its digits are not
  // used either.
  const Case cases[] = {
      {"12345\r", 2000, "General Discussion Message # 1234 of 2000"},
      {"\r", 2000, "General Discussion Message # 1 of 2000"},   // the window's low end, pre-typed
      {"12a\r", 2000, ""},
  };
  for (const Case& c : cases) {
    SimCall call{"starter-board"};
    callerLogsOn(call);
    setConfig(call, "Messages Kept per Base", "2000");
    writeIndex(call, {c.high});
    writeMessage(call, 1);
    writeMessage(call, 1234);
    toMessageMenu(call);
    call.when(baseA).type("F");
    call.when("Start at Message #: ").type(c.entry);
    if (*c.shows) call.when(readPrompt).type("Q");
    else call.when(baseA).type("Q");
    logOff(call);
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << c.entry << call.pendingSteps().front() << call.callerPlainText();
    const std::string& text = call.callerPlainText();
    EXPECT_THAT(text, HasSubstr("Forward Message Read Mode\r\n\r\nLow Message # is 1 - High Message # is 2000\r\n"));
    if (*c.shows) {
      EXPECT_THAT(text, HasSubstr(c.shows));
    } else {
      // This also rules out 12 and 1234, whose titles begin alike. The line of low and high
      // numbers does not match, because "is" stands before its 1.
      EXPECT_THAT(text, Not(HasSubstr("Message # 1")));
    }
  }
}

TEST(ReaderCall, ForwardReadingInAnEmptyBaseSaysSo) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  toMessageMenu(call);
  // The key here is R; the notice and then the menu must follow without a start number being asked
  // for.
  call.when(baseA).type("R");
  call.when("No messages.").type("");
  call.when(baseA).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  EXPECT_THAT(call.callerPlainText(), Not(HasSubstr("Start at")));
}

// "#" follows the reference while it is inside the window; "N" then goes back to the message left.
TEST(ReaderCall, TheReferenceIsReadAndNormalReadingResumes) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  // 30 - 19 + 1 = 12 makes message 12 the lowest in the window; keeping one message fewer would
  // put the reference out of reach.
  setConfig(call, "Messages Kept per Base", "19");
  writeIndex(call, {30});
  writeMessage(call, 12, "Mary Major", "Question");
  call.writeFile("MSGS/MBA/MSG00030", storedMessage("John Doe", "Question (Reference is 00012)", "Answer"));
  writeMessage(call, 29, "John Doe", "No reply");
  toMessageMenu(call);
  // The first # goes to 12, and N returns to 30 instead of going on to 13. P then steps from 30 to
  // 29, which names no reference, so # there gets the notice.
  forwardReadFrom(call, 30);
  call.when(readPrompt).type("#");
  call.when(readPrompt).type("N");
  call.when(readPrompt).type("P");
  call.when(readPrompt).type("#");
  call.when(readPrompt).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  const std::string text = after(call.callerPlainText(), "MESSAGE READ: #");
  EXPECT_THAT(text, HasSubstr("Read Reference\r\nGeneral Discussion Message # 12 of 30"));
  EXPECT_THAT(text, HasSubstr("MESSAGE READ: N\r\n\r\nResuming Normal Read\r\nGeneral Discussion Message # 30 of 30"));
  EXPECT_THAT(text, HasSubstr("Previous Message\r\nGeneral Discussion Message # 29 of 30"));
  EXPECT_THAT(after(text, "# 29 of 30"), HasSubstr("MESSAGE READ: #\r\n\r\nSorry, the reference message has already been deleted."));
}

// Each notice of the reader starts a line and leaves it open for what follows: the next message's
// title or the next prompt brings its own line end, so no blank line comes between.
TEST(ReaderCall, NoticesAreFollowedDirectlyByWhatComesNext) {
  struct Step {
    std::string when, type;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;   // from the message menu of base A
    std::string bytes;         // what the caller receives around the notice
    std::string access = "AB12";
    const char* postLimit = "5";
    bool endsAtTheMenu = false;   // the last step leads back to the message menu
  };
  // The line end at its front closes the line that a notice left open, so a notice followed by
  // this prompt has exactly one between them.
  const std::string prompt = "\r\n[60 mins] MESSAGE READ: ";
  const auto from = [](int number) { return Step{"Start at Message #: ", std::to_string(number) + "\r"}; };
  const Step forward{baseA, "F"};
  // Fields left out keep their defaults: access AB12, five posts per call and an end at the read
  // prompt. A row that sets endsAtTheMenu has to spell out the two fields before it. Where the
  // expected bytes hold "60 mins", the row must not have used up a minute of the call by then.
  const Case cases[] = {
      {"next", {forward, from(29), {readPrompt, "N"}},
       "MESSAGE READ: N\r\n\r\nNext Message\r\nGeneral Discussion Message # 30 of 30\r\n"},
      {"previous", {forward, from(30), {readPrompt, "P"}},
       "MESSAGE READ: P\r\n\r\nPrevious Message\r\nGeneral Discussion Message # 29 of 30\r\n"},
      {"over", {forward, from(30), {readPrompt, "O"}},
       "MESSAGE READ: O\r\n\r\nRead Message Over\r\nGeneral Discussion Message # 30 of 30\r\n"},
      {"the reference", {forward, from(30), {readPrompt, "#"}},
       "MESSAGE READ: #\r\n\r\nRead Reference\r\nGeneral Discussion Message # 12 of 30\r\n"},
      {"back from the reference", {forward, from(30), {readPrompt, "#"}, {readPrompt, "N"}},
       "MESSAGE READ: N\r\n\r\nResuming Normal Read\r\nGeneral Discussion Message # 30 of 30\r\n"},
      {"no reference", {forward, from(29), {readPrompt, "#"}},
       "MESSAGE READ: #\r\n\r\nSorry, the reference message has already been deleted." + prompt},
      {"auto pause both ways", {forward, from(30), {readPrompt, "*"}, {readPrompt, "*"}},
       "MESSAGE READ: *\r\n\r\nAuto Pause off." + prompt + "*\r\n\r\nAuto pause on." + prompt},
      {"continuous reading both ways", {forward, from(30), {readPrompt, "C"}, {readPrompt, "C"}},
       "MESSAGE READ: C\r\n\r\nContinuous read now on." + prompt + "C\r\n\r\nContinuous read now off." + prompt},
      {"a private reply", {forward, from(30), {readPrompt, "E"}},
       "MESSAGE READ: E\r\n\r\nPrivate Reply by Mail\r\nJohn Doe not in system userfile.\r\n" + prompt},
      {"a public reply", {forward, from(30), {readPrompt, "R"}, {"Subj: ", "\r"}, {"Correct (Y/n/abort)? ", "A"}},
       "MESSAGE READ: R\r\n\r\nPost Public Reply\r\nGeneral Discussion Message\r\n\r\nTo  : John Doe\r\n", "AB12", "5",
       true},
      {"a public reply past the post limit", {forward, from(30), {readPrompt, "R"}},
       "MESSAGE READ: R\r\n\r\nPost Limit exceeded for this call." + prompt, "AB12", "0"},
      {"a post past the post limit", {{baseA, "P"}},
       "General Discussion [A]: P\r\n\r\nPost Limit Exceeded for this call.\r\n[60 mins] General Discussion [A]: ",
       "AB12", "0", true},
      {"deleting", {forward, from(28), {readPrompt, "D"}, {"Delete this Message (N/y)? ", "Y"}},
       "Delete this Message (N/y)? Yes\r\n\r\nMessage deleted." + prompt},
      {"a move to a base that does not exist",
       {forward, from(30), {readPrompt, "V"}, {"Move to which base: ", "G"}, {"Move to which base: ", "\r"}},
       "Move to which base: G\r\n\r\nInvalid message base.\r\nMove to which base: ", "AB129"},
      {"a move",
       {forward, from(30), {readPrompt, "V"}, {"Move to which base: ", "C"}, {"message base (Y/n)? ", "Y"}},
       "message base (Y/n)? Yes\r\n\r\nMessage move complete." + prompt, "AB129"},
  };
  for (const Case& c : cases) {
    SimCall call{"starter-board"};
    callerLogsOn(call, c.access);
    setConfig(call, "Messages Kept per Base", "19");
    setConfig(call, "Posts per Call", c.postLimit);
    // One base serves every row: 30 refers to 12, which is the window's low end with 19 kept; 29
    // has no reference; 28 is from the caller, who may therefore delete it.
    writeIndex(call, {30});
    writeMessage(call, 12, "Mary Major", "Question");
    writeMessage(call, 28, "Ada Lovelace", "Mine");
    writeMessage(call, 29, "John Doe", "No reply");
    writeMessage(call, 30, "John Doe", "Question (Reference is 00012)");
    toMessageMenu(call);
    for (const Step& step : c.steps) call.when(step.when).type(step.type);
    // The closing Q waits for the prompt after the notice, so the text up to that prompt has been
    // received when the bytes are compared.
    call.when(c.endsAtTheMenu ? baseA : readPrompt).type("Q");
    logOff(call);
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << c.what << ": " << call.pendingSteps().front() << call.callerText();
    EXPECT_THAT(call.callerText(), HasSubstr(c.bytes)) << c.what;
  }
}

// Deleting is the sender's and the sysop's; for anyone else "D" does nothing.
TEST(ReaderCall, OnlyTheSenderDeletesAMessage) {
  struct Case {
    const char* sender;
    bool deleted;
  };
  // The script depends on the row: for a message from Mary Major the D brings just the next
  // prompt, and for the caller's own it brings the question first.
  for (const Case& c : {Case{"Mary Major", false}, Case{"Ada Lovelace", true}}) {
    SimCall call{"starter-board"};
    callerLogsOn(call);
    writeIndex(call, {1});
    writeMessage(call, 1, c.sender);
    toMessageMenu(call);
    forwardReadFrom(call, 1);
    call.when(readPrompt).type("D");
    if (c.deleted) call.when("Delete this Message (N/y)? ").type("Y");
    call.when(readPrompt).type("Q");
    logOff(call);
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
    const std::string text = after(call.callerPlainText(), "MESSAGE READ: D");
    EXPECT_EQ(messageFile(call, "A", 1).exists(), !c.deleted) << c.sender;
    EXPECT_EQ(text.find("Message deleted.") != std::string::npos, c.deleted) << c.sender;
    if (!c.deleted) {
      EXPECT_THAT(text, Not(HasSubstr("Delete this")));
    }
  }
}

// "E" answers the sender by letter, offering the message's subject; the base is left as it was.
TEST(ReaderCall, APrivateReplyGoesToTheSendersMailbox) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  // The sender needs an account; without one the reader answers that the name is not in the
  // userfile, as the row for a private reply above expects.
  addAccounts(call, {account("Grace Hopper", hashPassword("COBOL"))});
  writeIndex(call, {4});
  // The reference in the subject is dropped for the letter: the subject offered and stored is to
  // be Compilers alone.
  writeMessage(call, 4, "Grace Hopper", "Compilers (Reference is 00002)");
  toMessageMenu(call);
  forwardReadFrom(call, 4);
  call.when(readPrompt).type("E");
  call.when("Subj: ").type("\r");
  call.when("Correct (Y/n/abort)? ").type("Y");
  call.when("ANSI Screen Editor (N/y)? ").type("N");
  call.when("1  : ").type("Between us\r");
  call.when("2  : ").type("\r");
  // O shows the original and returns to the editor's prompt, which is why that prompt is awaited
  // twice.
  call.when("LINE EDITOR: ").type("O");
  call.when("LINE EDITOR: ").type("S");
  call.when(readPrompt).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  const std::string text = after(call.callerPlainText(), "MESSAGE READ: E");
  EXPECT_THAT(text, HasSubstr("Private Reply by Mail"));
  // "O" in the editor shows the message being answered.
  EXPECT_THAT(after(text, "LINE EDITOR: O"), HasSubstr("Body of 4"));
  const SimFile letter = call.file("MAIL\\0002.001");
  ASSERT_TRUE(letter.exists());
  EXPECT_THAT(letter.bytes(), HasSubstr("Subj: Compilers\r\n"));
  EXPECT_THAT(letter.bytes(), HasSubstr("Between us\r\n"));
  EXPECT_EQ(call.file("INDEX.MSB").line(1), " 4 ");
}

// "T" on message 12 with replies 13 and 17 shows both, then offers one more reply, which is stored
// as a reply to 12 whatever the post limit.
TEST(ReaderCall, AThreadOfTwoRepliesEndsWithTheOfferToAddOne) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  // A limit of 0 refuses R at the read prompt, but not the reply offered at the end of a thread.
  setConfig(call, "Posts per Call", "0");
  writeIndex(call, {17});
  // The stored text ends in "Replies: ", so the numbers added here stand where the board itself
  // records them.
  call.writeFile("MSGS/MBA/MSG00012", storedMessage("Mary Major", "Modems") + "#13 #17 ");
  call.writeFile("MSGS/MBA/MSG00013", storedMessage("John Doe", "Modems (Reference is 00012)", "First answer"));
  call.writeFile("MSGS/MBA/MSG00017", storedMessage("Jane Roe", "Modems (Reference is 00012)", "Second answer"));
  writeMessage(call, 11, "John Doe", "Nothing");
  toMessageMenu(call);
  forwardReadFrom(call, 11);
  // Message 11 has no replies, so T shows nothing and N goes on to 12, where the thread begins.
  call.when(readPrompt).type("T");
  call.when(readPrompt).type("N");
  call.when(readPrompt).type("T");
  call.when("Read next message in thread (Y/n)? ").type("Y");
  call.when("End of thread. Add a reply (N/y)? ").type("Y");
  replyWithOfferedSubject(call, "Third answer");
  call.when(readPrompt).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  const std::string& text = call.callerPlainText();
  // Nothing for a message without replies.
  EXPECT_THAT(text, HasSubstr("MESSAGE READ: T\r\n\r\n[60 mins] MESSAGE READ: N"));
  // The longer marker passes over the T typed at 11, which is followed by a prompt and not by a
  // thread.
  const std::string thread = after(text, "MESSAGE READ: T\r\n\r\nRead thread");
  EXPECT_THAT(thread, HasSubstr("Read thread - Message # 13\r\n\r\nTo  : All\r\nFrom: John Doe\r\n"));
  EXPECT_THAT(thread, HasSubstr("First answer\r\n\r\nJohn Doe from Boston, MA - Replies: \r\n"));
  EXPECT_THAT(after(thread, "(Y/n)? Yes"), HasSubstr("Read thread - Message # 17\r\n"));
  EXPECT_THAT(after(thread, "Add a reply (N/y)? Yes"), HasSubstr("To  : Mary Major\r\nFrom: Ada Lovelace\r\nSubj: Modems"));
  // The reply is made after 17 was shown, yet it refers to 12, the message the thread started
  // from, and is addressed to its sender. Its own number, 18, joins the list in 12.
  EXPECT_EQ(messageFile(call, "A", 18).line(4), "Subj: Modems (Reference is 00012)");
  EXPECT_THAT(messageFile(call, "A", 12).bytes(), ::testing::EndsWith("- Replies: #13 #17 #18 "));
}

// "C" turns continuous reading on and page pausing off: the rest scrolls by without a prompt.
TEST(ReaderCall, ContinuousReadingRunsToTheEndWithoutPrompts) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  setLastReadA(call, 0);
  writeIndex(call, {6});
  writeMessages(call, 1, 6);
  toMessageMenu(call);
  call.when(baseA).type("C");
  call.when("End of General Discussion messages.").type("");
  // The menu's C does not last: this read stops at message 1 with a prompt, and C there reports
  // continuous reading as now on.
  forwardReadFrom(call, 1);
  call.when(readPrompt).type("C");
  call.when("Continuous read now on.").type("");
  call.when(readPrompt).type("N");
  call.when("End of General Discussion messages.").type("");
  call.when(baseA).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  const std::string& text = call.callerPlainText();
  // The menu's "C" reads every new message without a prompt; at the prompt, "C" and "N" are the
  // only ones after message 1 of the forward read.
  EXPECT_EQ(occurrences(text, readPrompt), 2);
  // Both prompts lie after the start of the forward read, so the menu's C showed none.
  EXPECT_EQ(occurrences(after(text, "Read Mode"), readPrompt), 2);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(occurrences(text, "Message # " + std::to_string(n) + " of 6"), 2);
  EXPECT_EQ(storedLastReadA(call), 6);
}

// Numbers whose file is gone (pruned, deleted, moved) are passed without a word, and still count as
// read.
TEST(ReaderCall, ContinuousReadingPassesNumbersWithoutAFile) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  setLastReadA(call, 0);
  writeIndex(call, {7});
  // 3, 5 and 7 have no file; the last of them lies at the very end of the base.
  for (int n : {1, 2, 4, 6}) writeMessage(call, n);
  toMessageMenu(call);
  call.when(baseA).type("C");
  call.when("End of General Discussion messages.").type("");
  call.when(baseA).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  const std::string& text = call.callerPlainText();
  for (int n = 1; n <= 7; ++n) {
    const bool there = n == 1 || n == 2 || n == 4 || n == 6;
    EXPECT_EQ(occurrences(text, "Message # " + std::to_string(n) + " of 7"), there ? 1 : 0) << n;
  }
  EXPECT_THAT(text, HasSubstr("Body of 4\r\n"));
  EXPECT_THAT(text, Not(HasSubstr("Path not found.")));
  // The position reaches 7 though 6 was the last message shown; otherwise 7 would still count as
  // new.
  EXPECT_EQ(storedLastReadA(call), 7);
}

// A window of 32767 numbers with one file in it: passing the missing ones is no time when the caller
// cannot be heard. Her abort key brings the prompt back; a stop asked of the board ends the call.
TEST(ReaderCall, PassingNumbersWithoutAFileHearsTheCallerAndTheClock) {
  struct Case {
    const char* what;
    std::function<void(SimCall&)> during;   // as the reader begins to pass the missing numbers
    const char* after;                       // the next the caller sees
  };
  // The space is the abort key. The empty text in the row for the stop matches any output, so that
  // row rests on the checks around it.
  const Case cases[] = {
      {"the abort key", [](SimCall& call) { call.line().callerTypes(" "); }, "\r\n[60 mins] MESSAGE READ: "},
      {"a stop", [](SimCall& call) { call.platform().requestStop(); }, ""},
  };
  for (const Case& c : cases) {
    SimCall call{"starter-board"};
    call.answerInstantly();
    callerLogsOn(call);
    setConfig(call, "Messages Kept per Base", "32767");
    writeIndex(call, {32767});
    writeMessage(call, 1);
    toMessageMenu(call);
    call.when(baseA).type("F");
    call.when("Start at Message #: ").type("1\r");
    call.when(readPrompt).type("N");
    // The step fires as the notice for leaving message 1 appears, when the reader still has
    // numbers 2 to 32767 to pass.
    call.when("Next Message").then([&](SimPlatform&) { c.during(call); });
    if (*c.after) {
      call.when(readPrompt).type("Q");
      logOff(call);
    }
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << c.what << call.pendingSteps().front() << call.callerPlainText();
    const std::string text = after(call.callerPlainText(), "Next Message");
    EXPECT_THAT(text, Not(HasSubstr("End of General Discussion messages."))) << c.what;
    EXPECT_THAT(text, HasSubstr(c.after)) << c.what;
    // The call is entered in the log in both cases, also when the stop ends it without a log-off.
    EXPECT_EQ(call.file("CALLER.LOG").line(1).substr(0, 12), "Ada Lovelace") << c.what;
    // Passing every number would leave the position at 32767; a value below 100 shows that the key
    // or the stop was heard near the start.
    EXPECT_LT(storedLastReadA(call), 100) << c.what;
  }
}

// "A" reads every base the caller may use in turn, offering a post at the end of each; bases out of
// reach are passed without a word.
TEST(ReaderCall, TheAllBasesScanEndsWithThatsAllOfEm) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  // Access 12 opens the first two bases. The index gives the third one five messages, so it would
  // be announced if the scan entered it.
  setConfig(call, "Default Message Access", "12");
  setLastReadA(call, 1);
  writeIndex(call, {2, 0, 5});
  writeMessages(call, 1, 2);
  toMessageMenu(call);
  // Message 2 is the only new one, and N there ends base A. Base B has nothing to read, but its
  // offer to post comes all the same.
  call.when(baseA).type("A");
  call.when(readPrompt).type("N");
  call.when("End of General Discussion messages.").type("");
  call.when("Post a General Discussion message (N/y/abort)? ").type("N");
  call.when("No NEW Computers & Tech messages... ").type("");
  call.when("Post a Computers & Tech message (N/y/abort)? ").type("N");
  call.when("That's all of em!").type("");
  // The scan leaves the caller in the last base it visited, so the menu that returns is B's.
  call.when("Computers & Tech [B]: ").type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
  const std::string& text = call.callerPlainText();
  EXPECT_THAT(text, HasSubstr("1 NEW General Discussion message: "));
  EXPECT_THAT(text, Not(HasSubstr("Programming")));
  EXPECT_THAT(text, HasSubstr("That's all of em!\r\n[60 mins] Computers & Tech [B]: Q"));
}

}  // namespace
}  // namespace orva
