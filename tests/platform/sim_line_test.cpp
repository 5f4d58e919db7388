/*
 * Plays both ends of the simulated serial line: the board's side writes modem commands and reads
 * replies, the caller's side rings, types and hangs up. A call goes from RING through ATA to
 * CONNECT, after which written bytes reach the caller instead of the modem, until either side ends
 * it. Rings, answer delays and the escape's guard times all hang on the shared virtual clock, so a
 * test has to sleep or run the due events before it can see them. The last tests run outside
 * programs attached to the line.
 */
#include "platform/sim/sim_line.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "platform/sim/sim_clock.h"
#include "platform/sim/temp_directory.h"

namespace orva {
namespace {

using ::testing::HasSubstr;

class SimLineTest : public ::testing::Test {
 protected:
  // Opened up front because a closed line loses whatever arrives on it.
  SimLineTest() { line.open(LineSettings{}); }

  // Empties the input buffer: readByte gives -1 when nothing is waiting. Several tests call it
  // just to discard rings, so that the next check sees later bytes alone.
  std::string take() {
    std::string text;
    for (int c = line.readByte(); c != -1; c = line.readByte()) text += static_cast<char>(c);
    return text;
  }
  // As the board sends a command: the text and a CR.
  std::string command(const std::string& text) {
    // Returns everything waiting, not just the reply. A ring that has not been taken yet comes
    // back in front of it.
    line.write(text + "\r");
    return take();
  }

  // Must stay above line, which is built from it; members are constructed in the order they are
  // declared.
  SimClock clock;
  SimLine line{clock};
};

struct ReplyCase {
  // No value means a modem that stays silent, which differs from one that answers with some text.
  std::optional<std::string> reply;
  std::string sent;
  std::string expected;
};

TEST_F(SimLineTest, AnswersCommandLinesWithTheConfiguredResult) {
  const ReplyCase cases[] = {
      {"OK", "ATZ", "OK\r\n"},
      {"OK", "at&f e0 v1 s0=0", "OK\r\n"},
      {"0", "ATZ", "0\r\n"},
      {std::nullopt, "ATZ", ""},
      {"OK", "", ""},                   // an empty line is no command
      {"OK", "\n\r\nHELLO", ""},        // nor is text without AT
      {"OK", "+++ATH0", "OK\r\n"},      // what comes before the AT does not count
  };
  for (const ReplyCase& c : cases) {
    line.setReply(c.reply);
    EXPECT_EQ(command(c.sent), c.expected) << c.sent;
  }
  // The text piles up over all the cases, each followed by its CR; the empty command shows as a CR
  // alone.
  EXPECT_EQ(line.modemText(), "ATZ\rat&f e0 v1 s0=0\rATZ\rATZ\r\r\n\r\nHELLO\r+++ATH0\r");
  // A command is recorded from its AT onward, so +++ATH0 is listed as ATH0. ATZ is listed even in
  // the case where the modem gave no reply.
  EXPECT_EQ(line.commands(), (std::vector<std::string>{"ATZ", "at&f e0 v1 s0=0", "ATZ", "ATZ", "ATH0"}));
}

TEST_F(SimLineTest, RepliesForACommandPrefixWinOverTheGeneralOne) {
  line.setReplyFor("ATZ", "0");
  line.setReplyFor("AT&F", std::nullopt);
  EXPECT_EQ(command("ATZ"), "0\r\n");
  // AT&F1 begins with AT&F and so gets that prefix's silence. ATS0=0 below matches neither prefix
  // and falls back to the general OK.
  EXPECT_EQ(command("AT&F1"), "");
  EXPECT_EQ(command("ATS0=0"), "OK\r\n");
}

TEST_F(SimLineTest, CallerRingsUntilAnsweredThenConnectsWithCarrier) {
  line.addCaller("CONNECT 9600");
  // The caller's first ring is an event due at once; without this call or a sleep it would not
  // have arrived yet.
  clock.runDueEvents();
  EXPECT_EQ(take(), "RING\r\n");
  // Two intervals bring two more rings on top of the first.
  clock.sleep(SimLine::ringIntervalSeconds * 2);
  EXPECT_EQ(take(), "RING\r\nRING\r\n");
  EXPECT_EQ(line.modemStatus() & modemStatus::carrier, 0);
  EXPECT_EQ(command("ATA"), "CONNECT 9600\r\n");
  EXPECT_EQ(line.modemStatus() & modemStatus::carrier, modemStatus::carrier);
  EXPECT_TRUE(line.inDataMode());
  clock.sleep(60);
  EXPECT_EQ(take(), "");   // no more rings once answered
  line.write("Hello caller\r\n");
  EXPECT_EQ(line.callerText(), "Hello caller\r\n");
  line.callerTypes("hi");
  EXPECT_EQ(take(), "hi");
}

TEST_F(SimLineTest, AnswerDelayHoldsTheConnectBack) {
  line.setAnswerDelay(8);
  line.addCaller("CONNECT 2400");
  clock.runDueEvents();
  take();
  EXPECT_EQ(command("ATA"), "");
  // 7.9 seconds stay under the delay of 8; the further 0.2 make 8.1 and let the call connect.
  clock.sleep(7.9);
  EXPECT_FALSE(line.carrier());
  clock.sleep(0.2);
  EXPECT_TRUE(line.carrier());
  EXPECT_EQ(take(), "CONNECT 2400\r\n");
}

TEST_F(SimLineTest, AnsweringWithNobodyThereEndsInNoCarrier) {
  // No caller was added, so nothing comes back at once; the modem gives up after noAnswerSeconds.
  EXPECT_EQ(command("ATA"), "");
  clock.sleep(SimLine::noAnswerSeconds);
  EXPECT_EQ(take(), "NO CARRIER\r\n");
  EXPECT_FALSE(line.carrier());
}

TEST_F(SimLineTest, CallerHangingUpDropsCarrierAndTheModemSaysSo) {
  line.addCaller("CONNECT 2400");
  clock.runDueEvents();
  command("ATA");
  line.dropCarrier();
  EXPECT_FALSE(line.carrier());
  EXPECT_FALSE(line.inDataMode());
  EXPECT_EQ(take(), "NO CARRIER\r\n");
  // Without a carrier the bytes go to the modem as text and no longer reach the caller.
  line.write("lost");
  EXPECT_EQ(line.callerText(), "");
  EXPECT_THAT(line.modemText(), HasSubstr("lost"));
}

TEST_F(SimLineTest, DroppingDtrHangsUpAndIsRecorded) {
  line.addCaller("CONNECT 2400");
  clock.runDueEvents();
  command("ATA");
  clock.sleep(5);
  // Dropping DTR ends the call by itself, with no command sent. The clock stands at 5 here, which
  // is the time the record must carry.
  line.setDtr(false);
  EXPECT_FALSE(line.carrier());
  clock.sleep(1);
  line.setDtr(true);
  ASSERT_EQ(line.dtrChanges().size(), 3u);   // raised by open, dropped, raised
  EXPECT_TRUE(line.dtrChanges()[0].on);
  EXPECT_FALSE(line.dtrChanges()[1].on);
  EXPECT_DOUBLE_EQ(line.dtrChanges()[1].atElapsed, 5);
  EXPECT_TRUE(line.dtrChanges()[2].on);
}

TEST_F(SimLineTest, HangUpCommandsEndTheCall) {
  for (const char* hangUp : {"ATH0", "ATH", "ATZ"}) {
    line.addCaller("CONNECT 2400");
    // From the second round on, the new caller rings only after a delay that follows the previous
    // hang-up; the extra second makes sure that ring has come.
    clock.sleep(SimLine::nextCallerDelaySeconds + 1);
    take();
    command("ATA");
    ASSERT_TRUE(line.carrier()) << hangUp;
    // Silence is needed before and after the +++ for the modem to take it as an escape. Without it
    // the hang-up command would go to the caller as data.
    clock.sleep(1.1);
    line.write("+++");
    clock.sleep(1.1);
    EXPECT_EQ(take(), "OK\r\n") << hangUp;
    EXPECT_EQ(command(hangUp), "OK\r\n");
    EXPECT_FALSE(line.carrier()) << hangUp;
  }
  EXPECT_EQ(command("ATH1"), "OK\r\n");   // off hook is no hang-up of anything
}

// Plus signs count as an escape when exactly three come with a pause on both sides; in each other
// case here they must reach the caller unchanged and the line must stay in data mode.
TEST_F(SimLineTest, EscapeNeedsSilenceOnBothSides) {
  line.addCaller("CONNECT 2400");
  clock.runDueEvents();
  command("ATA");
  line.write("a+++b");   // no guard time before: data
  clock.sleep(2);
  EXPECT_TRUE(line.inDataMode());
  line.write("+++");
  line.write("x");   // no guard time after: data after all
  clock.sleep(2);
  EXPECT_TRUE(line.inDataMode());
  EXPECT_EQ(line.callerText(), "a+++b+++x");
  line.write("++");   // only two, then silence: data
  clock.sleep(2);
  EXPECT_EQ(line.callerText(), "a+++b+++x++");
  clock.sleep(2);
  line.write("+++");
  // 0.9 seconds are too short for the pause after the +++, and 0.9 + 0.2 = 1.1 are enough.
  clock.sleep(0.9);
  EXPECT_TRUE(line.inDataMode());
  clock.sleep(0.2);
  EXPECT_FALSE(line.inDataMode());
  EXPECT_TRUE(line.carrier());
  EXPECT_EQ(take(), "OK\r\n");
  // The escape left the carrier up, so ATO returns to the same call with its original connect
  // text.
  EXPECT_EQ(command("ATO"), "CONNECT 2400\r\n");
  EXPECT_TRUE(line.inDataMode());
}

TEST_F(SimLineTest, NextCallerRingsAfterTheFirstHasHungUp) {
  line.addCaller("CONNECT 2400");
  line.addCaller("CONNECT 1200");
  clock.runDueEvents();
  EXPECT_EQ(take(), "RING\r\n");
  EXPECT_EQ(command("ATA"), "CONNECT 2400\r\n");
  // The second caller waits without ringing for as long as the first call lasts.
  clock.sleep(100);
  EXPECT_EQ(take(), "");
  // Ends the first call from the board's side; the second caller's delay counts from here.
  line.setDtr(false);
  line.setDtr(true);
  clock.sleep(SimLine::nextCallerDelaySeconds);
  EXPECT_EQ(take(), "RING\r\n");
  EXPECT_EQ(command("ATA"), "CONNECT 1200\r\n");
  EXPECT_EQ(line.callsAnswered(), 2);
}

TEST_F(SimLineTest, RingsGoOnThroughAModemReset) {
  line.addCaller("CONNECT 2400");
  clock.runDueEvents();
  // The returned ring and reply are thrown away together, so the RING expected below must be a new
  // one.
  command("ATZ");   // the reply follows the ring already waiting
  clock.sleep(SimLine::ringIntervalSeconds);
  EXPECT_EQ(take(), "RING\r\n");
}

TEST_F(SimLineTest, ClosedChannelLosesWhatArrives) {
  line.addCaller("CONNECT 2400");
  line.close();
  // The first ring falls due while the line is closed and is lost. The caller goes on ringing, so
  // one is heard after the line has been opened again.
  clock.runDueEvents();
  line.write("ATZ\r");
  EXPECT_EQ(line.bytesWaiting(), 0);
  EXPECT_EQ(line.modemText(), "");
  line.open(LineSettings{});
  clock.sleep(SimLine::ringIntervalSeconds);
  EXPECT_EQ(take(), "RING\r\n");
}

TEST_F(SimLineTest, DoorRunsWithTheCallersBytesAsInputAndItsOutputGoesToTheCaller) {
  TempDirectory dir;
  // The script reads one line, prints it with the name of its working directory, and exits with 3,
  // so a single run checks input, directory, output and status.
  std::ofstream(dir.path() + "/door.sh") << "read name\necho \"Hello $name from $(basename \"$PWD\")\"\nexit 3\n";
  line.addCaller("CONNECT 2400");
  clock.runDueEvents();
  command("ATA");
  line.callerTypes("Ada\n");
  const int status = line.runAttached("sh door.sh", dir.path());
  EXPECT_EQ(status, 3);
  EXPECT_EQ(line.callerText(), "Hello Ada from " + std::filesystem::path(dir.path()).filename().string() + "\n");
  EXPECT_EQ(line.bytesWaiting(), 0);   // the door took the caller's bytes
  ASSERT_EQ(line.attachedRuns().size(), 1u);
  EXPECT_EQ(line.attachedRuns()[0].input, "Ada\n");
}

TEST_F(SimLineTest, DoorGetsGivenInputAndDosPathsAreTranslated) {
  TempDirectory dir;
  std::filesystem::create_directory(dir.path() + "/DOORS");
  std::ofstream(dir.path() + "/DOORS/count.sh") << "wc -c\n";
  // The input has to be fed while the program is running, because a write of all of it at once
  // would block once the pipe is full.
  line.setAttachedInput(std::string(100000, 'x'));   // more than a pipe would hold
  // The shell would not find the script under a name with a backslash, so this passes only if the
  // path was changed to DOORS/count.sh. The program then counts the 100000 bytes it was given.
  EXPECT_EQ(line.runAttached("sh DOORS\\count.sh", dir.path()), 0);
  EXPECT_THAT(line.callerText(), HasSubstr("100000"));
  // A program that does not read its input does not upset the test.
  line.setAttachedInput(std::string(1 << 20, 'y'));
  // The program exits without reading the megabyte, so writing to it hits a closed pipe. That must
  // neither end the test process nor change the status.
  EXPECT_EQ(line.runAttached("exit 0", dir.path()), 0);
}

}  // namespace
}  // namespace orva
