// Messages and mail over the real telnet line: Ada posts in base A and writes to Grace; Grace is told
// of the letter, reads it, finds Ada's message new and replies; Ada's next new-scan brings the reply
// and the thread.
#include <gtest/gtest.h>

#include <memory>

#include "startup/telnet_board.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board, its callers and accounts

void prepare(const std::filesystem::path& home) {
  // The passwords are stored in capitals and typed in small letters below, so the logons also show
  // that case does not matter there.
  writeAccounts(home, {newYorkCaller("Ada Lovelace", "SECRET"), newYorkCaller("Grace Hopper", "COBOL")});
}

// A caller logged on after the board's restart from the last call: one who dials while it restarts
// hears nothing and dials again.
bool logOn(std::unique_ptr<Caller>& line, std::unique_ptr<Conversation>& call, int port, const std::string& nameLine) {
  // The limit covers all the dialling together, so a board that does not come back fails the test
  // after about a minute and does not hang it.
  const auto deadline = WallClock::now() + std::chrono::seconds(60);
  while (WallClock::now() < deadline) {
    line = std::make_unique<Caller>(port);
    // A connection that fails outright ends the attempts at once. Just a line that connects and
    // stays silent is dialled again.
    if (!line->connected()) return false;
    // The conversation is tied to its line, so a new line needs a new conversation.
    call = std::make_unique<Conversation>(*line);
    if (!call->answer(ansiQuestion, "N")) continue;
    return call->answer("Please enter your name: ", nameLine + "\r") &&
           call->answer("Display User and System Stats (Y/n)? ", "N");
  }
  return false;
}

// From "Subj: " on: the subject keys, the confirmation, the line editor chosen, one body line and "S".
bool compose(Conversation& call, const std::string& subjectKeys, const std::string& body) {
  // The chain stops at the first prompt that does not come, so later keys are not sent to the
  // wrong question. Empty subject keys send a bare RETURN, which takes the subject offered. The
  // empty second line ends the text and brings up the editor's own prompt.
  return call.answer("Subj: ", subjectKeys + "\r") && call.answer("Correct (Y/n/abort)? ", "Y") &&
         call.answer("ANSI Screen Editor (N/y)? ", "N") && call.answer("1  : ", body + "\r") &&
         call.answer("2  : ", "\r") && call.answer("LINE EDITOR: ", "S");
}

bool logOff(Caller& caller, Conversation& call) {
  // Waiting for the close ends this call before the next logOn starts to dial.
  return call.answer("MAIN MENU: ", "G") && call.answer("(N/y/abort)? ", "N") && caller.waitForClose();
}

// Three calls follow each other on one running board, and each depends on what the last one
// stored. Ada's post becomes message 1 and Grace's reply message 2, and the later texts name those
// numbers.
TEST(TelnetMessages, APostALetterAReplyAndTheThreadReachEveryoneOverTheLine) {
  RunningBoard board(prepare);
  std::unique_ptr<Caller> line;
  std::unique_ptr<Conversation> call;

  ASSERT_TRUE(logOn(line, call, board.port(), "ada lovelace;secret"));
  ASSERT_TRUE(call->answer("MAIN MENU: ", "A")) << line->received();
  ASSERT_TRUE(call->answer("General Discussion [A]: ", "P")) << line->received();
  // RETURN keeps the addressee offered.
  ASSERT_TRUE(call->answer("To  : ", "\r")) << line->received();
  ASSERT_TRUE(compose(*call, "modems", "Which modem do you use?")) << line->received();
  ASSERT_TRUE(call->sees("Message 1 saved.")) << line->received();
  ASSERT_TRUE(call->answer("General Discussion [A]: ", "M")) << line->received();
  ASSERT_TRUE(call->answer("MAIN MENU: ", "E")) << line->received();
  ASSERT_TRUE(call->answer("Send Email to: ", "grace hopper\r")) << line->received();
  ASSERT_TRUE(compose(*call, "hello", "See my post in A.")) << line->received();
  ASSERT_TRUE(call->sees("Email sent.")) << line->received();
  ASSERT_TRUE(logOff(*line, *call)) << line->received();

  ASSERT_TRUE(logOn(line, call, board.port(), "grace hopper;cobol"));
  ASSERT_TRUE(call->sees("You have 1 piece of email.")) << line->received();
  ASSERT_TRUE(call->answer("Press RETURN: ", "\r")) << line->received();
  ASSERT_TRUE(call->sees("See my post in A.")) << line->received();
  ASSERT_TRUE(call->answer("EMAIL: ", "A")) << line->received();
  ASSERT_TRUE(call->answer("MAIN MENU: ", "A")) << line->received();
  ASSERT_TRUE(call->answer("General Discussion [A]: ", "N")) << line->received();
  // One message gives the singular "message", while Ada's scan below finds two and expects the
  // plural.
  ASSERT_TRUE(call->sees("1 NEW General Discussion message: ")) << line->received();
  ASSERT_TRUE(call->sees("Which modem do you use?")) << line->received();
  ASSERT_TRUE(call->answer("MESSAGE READ: ", "R")) << line->received();
  // The addressee of a reply is filled in from the message being read, so the script has no "To"
  // step here.
  ASSERT_TRUE(call->sees("To  : Ada Lovelace")) << line->received();
  ASSERT_TRUE(compose(*call, "", "A Hayes 2400.")) << line->received();
  ASSERT_TRUE(call->sees("Message 2 saved.")) << line->received();
  ASSERT_TRUE(call->answer("MESSAGE READ: ", "Q")) << line->received();
  ASSERT_TRUE(logOff(*line, *call)) << line->received();

  ASSERT_TRUE(logOn(line, call, board.port(), "ada lovelace;secret"));
  ASSERT_TRUE(call->answer("MAIN MENU: ", "A")) << line->received();
  ASSERT_TRUE(call->answer("General Discussion [A]: ", "N")) << line->received();
  // Her own post counts as new for Ada too, which makes two together with Grace's reply.
  ASSERT_TRUE(call->sees("2 NEW General Discussion messages: ")) << line->received();
  // The "#2 " was appended to message 1 when Grace's reply was saved. The thread command below has
  // it to follow.
  ASSERT_TRUE(call->sees("Ada Lovelace from New York, NY - Replies: #2 ")) << line->received();
  ASSERT_TRUE(call->answer("MESSAGE READ: ", "T")) << line->received();
  ASSERT_TRUE(call->sees("Read thread - Message # 2")) << line->received();
  ASSERT_TRUE(call->sees("A Hayes 2400.")) << line->received();
  ASSERT_TRUE(call->answer("End of thread. Add a reply (N/y)? ", "N")) << line->received();
  // The thread was a side trip from message 1, so the next message is number 2 and the reply is
  // shown once more, now in normal reading.
  ASSERT_TRUE(call->answer("MESSAGE READ: ", "N")) << line->received();
  // The subject was typed as "modems" and is stored with a capital, and the reply carries it with
  // the parent's number in five digits.
  ASSERT_TRUE(call->sees("Subj: Modems (Reference is 00001)")) << line->received();
  ASSERT_TRUE(call->sees("Grace Hopper from New York, NY - Replies: ")) << line->received();
  ASSERT_TRUE(call->answer("MESSAGE READ: ", "Q")) << line->received();
  ASSERT_TRUE(logOff(*line, *call)) << line->received();
  EXPECT_TRUE(board.running());
}

}  // namespace
#endif
