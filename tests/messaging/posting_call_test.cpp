/*
 * Plays scripted calls to a simulated board and checks what posting, replying and abandoning a
 * message leave on the caller's screen and in the board's files. A test prepares configuration,
 * index and messages, then queues steps that wait for a prompt and answer it, and run() plays
 * them. An empty queue afterwards proves that each awaited prompt appeared, so that check comes
 * before those of text and files. Tests with several cases build a new SimCall for each.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board.h"
#include "messaging/message_calls.h"
#include "startup/start_board.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the call helpers

// The minutes of the last time-left tag before the text.
int minutesBefore(const std::string& text, std::size_t at) {
  // The search runs backwards from the prompt's first character, so the bracket of a base letter
  // such as [A] further on is not met. stoi stops at the first character that is no digit: "[60
  // mins]" gives 60. A tag must stand before the position; without one open + 1 wraps to 0 and
  // stoi gets the text from its start.
  const std::size_t open = text.rfind('[', at);
  return std::stoi(text.substr(open + 1));
}

TEST(PostingCall, LimitZeroRefusesTheMenuButTheScansOfferStillPosts) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  setConfig(call, "Posts per Call", "0");
  toMessageMenu(call);
  call.when(baseA).type("P");
  // Typing the empty string sends nothing; the step only demands that the notice appears before
  // the next one is answered.
  call.when("Post Limit Exceeded for this call.").type("");
  call.when(baseA).type("A");
  call.when("Post a General Discussion message (N/y/abort)? ").type("Y");
  call.when("To  : ").type("\r");
  call.when("Subj: ").type("hi there\r");
  call.when("Correct (Y/n/abort)? ").type("Y");
  composeAndSave(call, "Hello board");
  // The scan goes on to the second base after the post. Aborting there leaves the caller in that
  // base, so the next prompt names B and not A.
  call.when("Post a Computers & Tech message (N/y/abort)? ").type("A");
  call.when("Computers & Tech [B]: ").type("Q");
  logOff(call);
  call.run();
  // The streamed part is evaluated only when the assertion fails, so front() is not called on an
  // empty list.
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();

  const std::string& text = call.callerPlainText();
  EXPECT_THAT(text, HasSubstr("Post General Discussion Message - (System timer is halted while posting)\r\n\r\n"));
  // "All" and "Commentary" are offered; typing replaces the subject.
  EXPECT_THAT(text, HasSubstr("To  : All\r\nFrom: Ada Lovelace\r\nSubj: Commentary\b"));
  EXPECT_THAT(text, HasSubstr("Hi There\r\nDate: 12-22-26 @ 20:15\r\n\r\nCorrect (Y/n/abort)? Yes"));
  EXPECT_THAT(text, HasSubstr("Saving Message...  Message 1 saved.\r\n"));
  // The file opens with an empty line and parts the header from the text by a line holding one
  // space. It ends in "Replies: " without a line end, which is where the numbers of later replies
  // are appended.
  EXPECT_EQ(messageFile(call, "A", 1).bytes(),
            "\r\nTo  : All\r\nFrom: Ada Lovelace\r\nSubj: Hi There\r\nDate: 12-22-26 @ 20:15\r\n \r\nHello board\r\n"
            "\r\nAda Lovelace from New York, NY - Replies: ");
  EXPECT_EQ(call.file("INDEX.MSB").line(1), " 1 ");
  // The post is counted for the caller and the day.
  EXPECT_EQ(parseUserRecord(call.file("USERFILE.DAT").bytes()).fields[userField::postCount], "3");
  EXPECT_EQ(call.file("STATUS.LOG").line(7), "1");
}

TEST(PostingCall, PostingToOneselfAndReplyingToOnesOwnMessageAreAddressedToAll) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  writeIndex(call, {3});
  writeMessage(call, 3, "Ada Lovelace", "My own");
  toMessageMenu(call);
  call.when(baseA).type("P");
  call.when("To  : ").type("ada lovelace\r");
  replyWithOfferedSubject(call, "To myself");
  forwardReadFrom(call, 3);
  call.when(readPrompt).type("R");
  replyWithOfferedSubject(call, "Me again");
  call.when(readPrompt).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();

  EXPECT_EQ(messageFile(call, "A", 4).line(2), "To  : All");
  EXPECT_EQ(messageFile(call, "A", 4).line(4), "Subj: Commentary");
  EXPECT_EQ(messageFile(call, "A", 5).line(2), "To  : All");
  EXPECT_EQ(messageFile(call, "A", 5).line(4), "Subj: My own (Reference is 00003)");
  // Only the reply's header can match: a new post puts the timer notice after the word Message,
  // and a message being read puts its number there.
  EXPECT_THAT(call.callerPlainText(), HasSubstr("General Discussion Message\r\n\r\nTo  : All\r\nFrom: Ada Lovelace\r\n"));
}

// "No" at the confirmation of a reply shows its header again and asks only the subject; the reply is
// stored with the reference, recorded in its parent, and reached by reading on.
TEST(PostingCall, AReplyToMessageSevenAfterANoIsStoredReferencedAndReachedByReadingOn) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  writeIndex(call, {7});
  writeMessage(call, 7, "Mary Major", "Help");
  toMessageMenu(call);
  forwardReadFrom(call, 7);
  call.when(readPrompt).type("R");
  call.when("Subj: ").type("\r");
  call.when("Correct (Y/n/abort)? ").type("N");
  replyWithOfferedSubject(call, "Try this");
  call.when(readPrompt).type("Q");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();

  const std::string reply = after(call.callerPlainText(), "Post Public Reply");
  const std::string header = "General Discussion Message\r\n\r\nTo  : Mary Major\r\nFrom: Ada Lovelace\r\nSubj: Help";
  const std::size_t first = reply.find(header);
  ASSERT_NE(first, std::string::npos) << reply;
  const std::size_t second = reply.find(header, first + 1);
  ASSERT_NE(second, std::string::npos) << reply;
  // Only the subject is asked again.
  EXPECT_THAT(reply.substr(second + header.size(), reply.find("Correct", second) - second - header.size()),
              Not(HasSubstr("To  : ")));
  EXPECT_EQ(messageFile(call, "A", 8).line(2), "To  : Mary Major");
  EXPECT_EQ(messageFile(call, "A", 8).line(4), "Subj: Help (Reference is 00007)");
  EXPECT_THAT(messageFile(call, "A", 7).bytes(), ::testing::EndsWith("Boston, MA - Replies: #8 "));
  // Reading on after the reply shows it.
  EXPECT_THAT(reply, HasSubstr("Message 8 saved.\r\n"));
  // This script types no N between the reply and the Q, so the reader must have gone on from 7 to
  // 8 by itself.
  EXPECT_THAT(after(reply, "Message 8 saved."), HasSubstr("General Discussion Message # 8 of 8"));
  EXPECT_THAT(after(reply, "Message 8 saved."), HasSubstr("Subj: Help (Reference is 00007)"));
}

// Five minutes in the editor: given back when the text is saved, not when it is abandoned.
TEST(PostingCall, MinutesInTheEditorAreGivenBackOnlyForASavedMessage) {
  struct Case {
    const char* editorKey;
    int minutesLost;
  };
  for (const Case& c : {Case{"S", 0}, Case{"A", 5}}) {
    const bool abandoned = c.minutesLost != 0;
    SimCall call{"starter-board"};
    callerLogsOn(call);
    toMessageMenu(call);
    call.when(baseA).type("P");
    call.when("To  : ").type("\r");
    call.when("Subj: ").type("\r");
    call.when("Correct (Y/n/abort)? ").type("Y");
    call.when("ANSI Screen Editor (N/y)? ").type("N");
    // The 300 seconds pass at the first line's prompt, inside the editor, and make up the five
    // minutes of the abandoned case.
    call.when("1  : ").pause(300).type("Slowly typed\r");
    call.when("2  : ").type("\r");
    call.when("LINE EDITOR: ").type(c.editorKey);
    if (abandoned) call.when("Abort (N/y)? ").type("Y");
    call.when(baseA).type("Q");
    logOff(call);
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();

    const std::string& text = call.callerPlainText();
    // The first menu prompt precedes the post and the last follows it. With 60 on the first tag,
    // the last must read 60 after S and 55 after A.
    const int before = minutesBefore(text, text.find(baseA));
    const int afterEditing = minutesBefore(text, text.rfind(baseA));
    EXPECT_EQ(before - afterEditing, c.minutesLost) << c.editorKey;
    EXPECT_EQ(messageFile(call, "A", 1).exists(), !abandoned) << c.editorKey;
    // An abandoned text leaves the base as it was.
    EXPECT_EQ(call.file("INDEX.MSB").exists() && call.file("INDEX.MSB").line(1) == " 1 ", !abandoned);
  }
}

// A caller who drops while composing leaves nothing behind; one who drops once the text is saved
// leaves the whole message, with the index and the parent agreeing on it.
TEST(PostingCall, ADropWhileComposingStoresNothingAndADropWhileSavingLosesNothing) {
  struct Case {
    const char* dropAt;
    bool stored;
  };
  // The first drop comes at the prompt for the second line, before any S. The second comes once
  // the saving notice is out, and the reply must still be finished: file 8, the index and the
  // parent's list together.
  for (const Case& c : {Case{"2  : ", false}, Case{"Saving Message... ", true}}) {
    SimCall call{"starter-board"};
    callerLogsOn(call);
    writeIndex(call, {7});
    writeMessage(call, 7, "Mary Major", "Help");
    toMessageMenu(call);
    forwardReadFrom(call, 7);
    call.when(readPrompt).type("R");
    call.when("Subj: ").type("\r");
    call.when("Correct (Y/n/abort)? ").type("Y");
    call.when("ANSI Screen Editor (N/y)? ").type("N");
    call.when("1  : ").type("Typed before the drop\r");
    if (c.stored) call.when("2  : ").type("\r").when("LINE EDITOR: ").type("S");
    call.when(c.dropAt).dropCarrier();
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << c.dropAt << call.pendingSteps().front() << call.callerPlainText();
    EXPECT_EQ(call.file("INDEX.MSB").line(1), c.stored ? " 8 " : " 7 ") << c.dropAt;
    EXPECT_EQ(messageFile(call, "A", 8).exists(), c.stored) << c.dropAt;
    if (c.stored) {
      EXPECT_THAT(messageFile(call, "A", 8).bytes(),
                  ::testing::EndsWith("Typed before the drop\r\n\r\nAda Lovelace from New York, NY - Replies: "));
      EXPECT_THAT(messageFile(call, "A", 7).bytes(), ::testing::EndsWith("- Replies: #8 "));
    } else {
      EXPECT_THAT(messageFile(call, "A", 7).bytes(), ::testing::EndsWith("- Replies: "));
    }
    // The call was accounted for as any dropped call.
    EXPECT_EQ(call.file("CALLER.LOG").line(1).substr(0, 12), "Ada Lovelace");
  }
}

// The sysop deleted INDEX.MSB, or left it cut: the caller still reads the messages that are there,
// and the next post goes after them instead of over message 1.
TEST(PostingCall, WithTheIndexLostOrCutTheBaseReadsOnAndThePostGoesAfterItsMessages) {
  // The empty string writes no index at all. The cut one says 2 while files 1 to 3 exist; taken at
  // its word it would put the next post at 3, over a message. Both cases must be rebuilt to 3 and
  // save the post as 4.
  for (const char* index : {"", " 2 \r\n 0 \r\n"}) {
    SimCall call{"starter-board"};
    callerLogsOn(call);
    setLastReadA(call, 0);
    if (*index) call.writeFile("INDEX.MSB", index);
    writeMessages(call, 1, 3);
    toMessageMenu(call);
    call.when(baseA).type("N");
    for (int n = 1; n <= 3; ++n) call.when(readPrompt).type("N");
    call.when("End of General Discussion messages.").type("");
    postFromMenu(call, "After them", "Number four");
    call.when(baseA).type("Q");
    logOff(call);
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
    const std::string& text = call.callerPlainText();
    EXPECT_THAT(text, HasSubstr("3 NEW General Discussion messages: "));
    EXPECT_THAT(text, HasSubstr("General Discussion Message # 3 of 3"));
    EXPECT_THAT(text, HasSubstr("Message 4 saved."));
    EXPECT_THAT(text, Not(HasSubstr("System Error")));
    EXPECT_EQ(messageFile(call, "A", 1).line(4), "Subj: Number 1");
    EXPECT_EQ(messageFile(call, "A", 4).line(4), "Subj: After Them");
    EXPECT_EQ(call.file("INDEX.MSB").line(1), " 4 ");
    EXPECT_THAT(call.file("ERROR.LOG").bytes(), HasSubstr("INDEX.MSB rebuilt from the message files at "));
  }
}

// Every saved post doubles the download ratio, except the one that leaves postsLeft at postLimit mod 3.
TEST(PostingCall, SavedPostsDoubleTheDownloadRatioExceptAtTheLimitsRemainder) {
  struct Case {
    int postLimit;
    std::vector<double> ratios;   // after each post; the configured ratio is 100
  };
  // With limit 3 the remainder is 0 and the posts leave 2, 1 and 0, so the third does not double:
  // 200, 400, 400. With limit 5 the remainder is 2 and they leave 4, 3, 2, 1 and 0, so again the
  // third is passed over, and doubling then resumes: 800, 1600.
  for (const Case& c : {Case{3, {200, 400, 400}}, Case{5, {200, 400, 400, 800, 1600}}}) {
    SimCall call{"starter-board"};
    callerLogsOn(call);
    setConfig(call, "Posts per Call", std::to_string(c.postLimit));
    // Still null while the steps are queued and set only during run(), so the steps capture the
    // pointer by reference.
    Board* board = nullptr;
    std::vector<double> seen;
    toMessageMenu(call);
    for (int post = 1; post <= c.postLimit; ++post) {
      postFromMenu(call, "Post " + std::to_string(post), "Text");
      // Sampled as each notice appears, while the call is running; after the call only the last
      // value could be seen.
      call.when(" saved.").then([&](SimPlatform&) { seen.push_back(board->config.downloadRatio); });
    }
    call.when(baseA).type("P");
    call.when("Post Limit Exceeded for this call.").type("");
    call.when(baseA).type("Q");
    logOff(call);
    call.run([&](Platform& platform, const std::string& commandLine) {
      return runBoardWatched(platform, commandLine, [&](Board& b) { board = &b; });
    });
    ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << call.callerPlainText();
    EXPECT_EQ(seen, c.ratios) << c.postLimit;
  }
}

}  // namespace
}  // namespace orva
