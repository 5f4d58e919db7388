// A caller on the real program's telnet line runs the starter board's door.
#include <gtest/gtest.h>

#include "platform/linux/transfer_bytes.h"
#include "startup/telnet_board.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace orva {
namespace {

using testing::addAda;
using testing::ansiQuestion;
using testing::Caller;
using testing::RunningBoard;

// A yes/no question empties the input before it waits, so a key that arrives with the question can
// be lost: the caller presses it again until the answer shows, as a caller would.
bool answerNo(Caller& caller, const std::string& question) {
  if (!caller.waitFor(question)) return false;
  const std::size_t asked = caller.received().rfind(question);
  for (int tries = 0; tries < 10; ++tries) {
    caller.type("N");
    if (caller.waitFor("No\r\n", asked, testing::retypeAfter)) return true;
  }
  return false;
}

// Logs on and opens the HELLO door; true once the door asks for its line.
bool openHello(Caller& caller) {
  if (!answerNo(caller, ansiQuestion)) return false;
  if (!caller.waitFor("Please enter your name: ")) return false;
  caller.type("ada lovelace;secret\r");
  if (!answerNo(caller, "Display User and System Stats (Y/n)? ")) return false;
  if (!caller.waitFor("MAIN MENU: ")) return false;
  caller.type("D");
  if (!caller.waitFor("DOOR MENU: ")) return false;
  caller.type("hello\r");
  return caller.waitFor("Type a line and press ENTER: ");
}

TEST(DoorOverTelnet, CallerTypesALineTheDoorEchoesAndTheDoorMenuComesBack) {
  RunningBoard board(addAda);
  Caller caller(board.port());
  ASSERT_TRUE(caller.connected());
  ASSERT_TRUE(openHello(caller)) << caller.received();
  EXPECT_NE(caller.received().find("Hello, Ada Lovelace! Welcome to the HELLO door."), std::string::npos);
  caller.type("hi there\r");
  ASSERT_TRUE(caller.waitFor("You typed: hi there\r\n")) << caller.received();
  // The door's last line may still be on its way when its echo has arrived.
  ASSERT_TRUE(caller.waitFor("Back to the board...")) << caller.received();
  const std::size_t doorEnded = caller.received().find("Back to the board...");
  ASSERT_NE(doorEnded, std::string::npos) << caller.received();
  ASSERT_TRUE(caller.waitFor("DOOR MENU: ", doorEnded)) << caller.received();
  caller.type("q\r");
  ASSERT_TRUE(caller.waitFor("MAIN MENU: ", doorEnded)) << caller.received();
  caller.type("G");
  ASSERT_TRUE(caller.waitFor("(N/y/abort)? ", doorEnded)) << caller.received();
  ASSERT_TRUE(answerNo(caller, "(N/y/abort)? ")) << caller.received();
  EXPECT_TRUE(caller.waitForClose()) << caller.received();
  EXPECT_NE(caller.received().find("Come back soon!", doorEnded), std::string::npos) << caller.received();
  EXPECT_TRUE(board.running());
}

// Under a low descriptor limit a door cannot be started: at 6 or 8 the board has no descriptors left
// to give it its line or hear how its start went, at 10 no shell can read a batch file. The sysop
// reads why in ERROR.LOG, and the caller goes on from the door menu.
TEST(DoorOverTelnet, ADoorThatCannotBeStartedIsLoggedAndTheCallGoesOn) {
  if (testing::sanitizedProgram) GTEST_SKIP() << "the sanitizers need descriptors of their own";
  for (const rlim_t descriptors : {6, 8, 10}) {
    SCOPED_TRACE(descriptors);
    RunningBoard board(addAda);
    Caller caller(board.port());
    ASSERT_TRUE(caller.connected());
    ASSERT_TRUE(answerNo(caller, ansiQuestion)) << caller.received();
    ASSERT_TRUE(caller.waitFor("Please enter your name: ")) << caller.received();
    caller.type("ada lovelace;secret\r");
    ASSERT_TRUE(answerNo(caller, "Display User and System Stats (Y/n)? ")) << caller.received();
    ASSERT_TRUE(caller.waitFor("MAIN MENU: ")) << caller.received();
    ASSERT_TRUE(board.limit(RLIMIT_NOFILE, descriptors));
    caller.type("D");
    ASSERT_TRUE(caller.waitFor("DOOR MENU: ")) << caller.received();
    const std::size_t asked = caller.received().size();
    caller.type("hello\r");
    ASSERT_TRUE(caller.waitFor("Sorry, that door is not currently available.\r\n", asked)) << caller.received();
    ASSERT_TRUE(caller.waitFor("DOOR MENU: ", asked)) << caller.received();
    EXPECT_EQ(caller.received().find("Welcome to the HELLO door", asked), std::string::npos);
    const std::string errors = fileBytes(board.home() / "ERROR.LOG");
    EXPECT_NE(errors.find(" - Ada Lovelace - cannot start sh '" + (board.home() / "DOORS" / "HELLO.BAT").string() +
                          "': Too many open files\r\n"),
              std::string::npos)
        << errors;
    EXPECT_EQ(errors.rfind("Error - 57 at ", 0), 0u) << errors;
    caller.type("q\r");
    ASSERT_TRUE(caller.waitFor("MAIN MENU: ", asked)) << caller.received();
    caller.type("G");
    ASSERT_TRUE(answerNo(caller, "(N/y/abort)? ")) << caller.received();
    EXPECT_TRUE(caller.waitForClose()) << caller.received();
    EXPECT_NE(caller.received().find("Come back soon!", asked), std::string::npos) << caller.received();
  }
}

// A door waiting for a key would otherwise hold the line until its own time-out.
TEST(DoorOverTelnet, CallerWhoHangsUpInADoorFreesTheLine) {
  RunningBoard board(addAda);
  {
    Caller caller(board.port());
    ASSERT_TRUE(caller.connected());
    ASSERT_TRUE(openHello(caller)) << caller.received();
  }
  bool answered = false;
  std::string heard;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!answered && std::chrono::steady_clock::now() < deadline) {
    Caller next(board.port());
    ASSERT_TRUE(next.connected());
    answered = next.waitFor(ansiQuestion);
    heard = next.received();
  }
  EXPECT_TRUE(answered) << heard;
  EXPECT_TRUE(board.running());
}

}  // namespace
}  // namespace orva
#endif
