// External programs on the telnet line: the caller's bytes reach them and theirs reach the caller.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/linux/attached_program.h"
#include "platform/shell.h"
#include "callers_end.h"
#include "telnet_harness.h"
#include "transfer_bytes.h"
#include "zmodem_both_ways.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string willBinary = telnetCommand(telnet::will, telnet::binary);
const std::string doBinary = telnetCommand(telnet::doOption, telnet::binary);
const std::string wontBinary = telnetCommand(telnet::wont, telnet::binary);
const std::string dontBinary = telnetCommand(telnet::dont, telnet::binary);

// Adds a scratch directory for each test to the line set up by the base fixture, which has to be
// ready before a caller can connect to its port.
class TelnetRelay : public TelnetLineTest {
 protected:
  void SetUp() override {
    TelnetLineTest::SetUp();
    // mkdtemp writes the name it picks over the six X's, so the pattern has to be a writable
    // string that outlives the call.
    std::string pattern = (fs::temp_directory_path() / "orva-relay-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// The caller agrees to binary both ways as soon as the board asks.
void agreeToBinary(TestCaller& caller) {
  // Answering before the request has come would mix the reply with the opening negotiation. The
  // reply grants both directions: doBinary lets the board send binary, willBinary promises it from
  // the caller.
  ASSERT_TRUE(caller.waitFor(doBinary));
  caller.send(doBinary + willBinary);
}

// runAttached holds the main thread until the program is over, so the caller's half of the talk
// runs in a second thread; on one thread each side would wait for the other.
TEST_F(TelnetRelay, ATinyScriptTalksWithTheCaller) {
  TestCaller caller(line.port());
  answer(caller);
  // The opening negotiation has to be in before forget(), or its commands would stand in front of
  // the six bytes checked below.
  ASSERT_TRUE(callerGot(caller, telnetCommand(telnet::doOption, telnet::suppressGoAhead)));
  caller.forget();
  std::thread callerSide([&] {
    agreeToBinary(caller);
    caller.send("hello\n");
    ASSERT_TRUE(caller.waitFor("got hello\n"));
    ASSERT_TRUE(caller.waitFor(wontBinary + dontBinary));   // back to text once it is over
    // Confirms the return to text, so that the line after it is read under text rules again.
    caller.send(dontBinary + wontBinary);
    caller.send("after\r\n");
  });
  int status = line.runAttached("read x; echo \"got $x\"", dir.string());
  // Joining first means that received() is not read while the other thread still uses the caller.
  callerSide.join();
  EXPECT_EQ(status, 0);
  // Each telnet command is three bytes (IAC, verb, option), so the first six hold both requests.
  EXPECT_EQ(caller.received().substr(0, 6), willBinary + doBinary) << "binary is asked for first";
  // The caller sends CR LF and the board sees CR alone. Had "hello" leaked past the program, it
  // would stand in front of it.
  ASSERT_TRUE(boardGot("after\r", {&caller}));
  EXPECT_EQ(board, "after\r") << "the board got none of the program's bytes, and CR handling is back";
  EXPECT_TRUE(carrier());
}

// Covers both directions: a data byte 0xFF travels doubled on the wire, while CR NUL, which text
// mode would treat specially, stays as it is.
TEST_F(TelnetRelay, BytesPassUnchangedExceptForTheTelnetEscape) {
  TestCaller caller(line.port());
  answer(caller);
  std::thread callerSide([&] {
    agreeToBinary(caller);
    // Four bytes on the wire are three for the program: FF FF becomes FF, then 0D and 00. The s
    // suffix keeps the NUL inside the string.
    caller.send("\xff\xff\r\0"s);
    ASSERT_TRUE(caller.waitFor("end"));
  });
  std::ofstream(dir / "BYTES.BIN", std::ios::binary) << "\xff\r\0end"s;
  // head takes exactly the three decoded bytes and od prints them in hex, so a lost or added byte
  // changes the dump.
  int status = line.runAttached("head -c 3 | od -An -tx1; cat BYTES.BIN", dir.string());
  callerSide.join();
  EXPECT_EQ(status, 0);
  const std::string& got = caller.received();
  std::size_t dump = got.find(" ff 0d 00\n");
  ASSERT_NE(dump, std::string::npos) << got;
  // The dump line is ten characters long, so the file starts at dump + 10. Its six bytes take
  // seven on the wire because FF is doubled.
  EXPECT_EQ(got.substr(dump + 10, 7), "\xff\xff\r\0end"s) << "then maybe the return to text mode";
}

TEST_F(TelnetRelay, ZmodemBothWaysWithEveryByteValue) {
  if (std::system("command -v sz >/dev/null && command -v rz >/dev/null") != 0) GTEST_SKIP() << "no lrzsz";
  TestCaller caller(line.port());
  answer(caller);
  zmodemBothWays(line, caller.fd(), dir, everyByteValue());
  EXPECT_TRUE(carrier());
}

// The board's own driver command lines, through the DSZ shim: a download and an upload under the
// name the board chose, each logged as a success.
TEST_F(TelnetRelay, DriverShimBothWaysWithEveryByteValue) {
  if (std::system("command -v sz >/dev/null && command -v rz >/dev/null") != 0) GTEST_SKIP() << "no lrzsz";
  const std::string data = everyByteValue();
  fs::create_directories(dir / "board" / "FILES" / "UP");
  fs::create_directories(dir / "caller");
  std::ofstream(dir / "board" / "FILES" / "TOOLS.ZIP", std::ios::binary) << data;

  TestCaller caller(line.port());
  answer(caller);
  int callerStatus = -1;
  std::thread download([&] { callerStatus = runAtTheCallersEnd(caller.fd(), "rz -b -q", dir / "caller"); });
  EXPECT_EQ(line.runAttached("DSZ CON port 1 handshake both sz -m C:FILES\\TOOLS.ZIP", (dir / "board").string()), 0);
  download.join();
  EXPECT_EQ(callerStatus, 0);
  EXPECT_TRUE(fileBytes(dir / "caller" / "TOOLS.ZIP") == data) << "download arrived changed";

  // Sends back the TOOLS.ZIP that the download has just left in the caller's directory. The
  // board's command names NEW.ZIP, so the name offered by the sender must not win.
  std::thread upload([&] { callerStatus = runAtTheCallersEnd(caller.fd(), "sz -b -q TOOLS.ZIP", dir / "caller"); });
  EXPECT_EQ(line.runAttached("DSZ CON port 1 handshake both rz -m C:FILES\\UP\\NEW.ZIP", (dir / "board").string()), 0);
  upload.join();
  EXPECT_EQ(callerStatus, 0);
  EXPECT_TRUE(fileBytes(dir / "board" / "FILES" / "UP" / "NEW.ZIP") == data) << "upload arrived changed";
  // One entry means that no TOOLS.ZIP and no partial file was left beside NEW.ZIP.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "board" / "FILES" / "UP"), fs::directory_iterator()), 1);

  const std::string log = fileBytes(dir / "board" / "DSZ.LOG");
  // One line for each transfer. The assertion also guards the indexing below: the log is not empty
  // and has a first line end to look behind.
  ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  // The download is logged first, with a small z, and the upload second, with a capital Z.
  EXPECT_EQ(log[0], 'z') << log;
  EXPECT_EQ(log[log.find('\n') + 1], 'Z') << log;
  EXPECT_TRUE(carrier());
}

TEST_F(TelnetRelay, ExitStatusSearchPathAndDescriptors) {
  TestCaller caller(line.port());
  answer(caller);
  caller.forget();
  EXPECT_EQ(line.runAttached("exit 3", dir.string()), 3);
  // ls runs in a subshell of its own: in a pipeline the shell would still hold the pipe while ls looks.
  EXPECT_EQ(line.runAttached("echo \"$PATH\"; (ls /proc/$$/fd >FDS); xargs echo <FDS; pwd", dir.string()), 0);
  // pwd prints last, so once the directory's name has come the output of the earlier commands is
  // in as well.
  ASSERT_TRUE(callerGot(caller, dir.filename().string() + "\n"));
  std::string shown = caller.received();
  EXPECT_NE(shown.find(Shell::shimDirectory() + ":"), std::string::npos) << shown;
  // $$ still names the main shell inside the subshell, so its descriptors are listed and not those
  // of ls. xargs joins the names into one line.
  EXPECT_NE(shown.find("\n0 1 2\n"), std::string::npos) << "no other descriptor of the board: " << shown;
}

// A transfer driver that moves no byte its file goes for the watch's time is hung up as though the
// caller had gone, while the call stays up; bytes the other way (a receiver's retries to a sender who
// stopped) are no progress, and a transfer that keeps moving runs to its end.
TEST_F(TelnetRelay, ATransferThatMovesNoByteOfItsFileIsHungUpAndTheCallGoesOn) {
  using Way = TransferWatch::Way;
  struct Case {
    const char* what;
    const char* command;
    Way way;
    bool callerSends;   // a byte every 0.1 s, until the run ends
    bool callerTakes;   // what reaches her
    int status;
  };
  const Case cases[] = {
      {"a download she stops taking", "head -c 200000000 /dev/zero", Way::toCaller, false, false, 128 + SIGHUP},
      {"an upload she stops sending, the driver asking again and again", "while :; do printf R; sleep 0.1; done",
       Way::fromCaller, false, true, 128 + SIGHUP},
      {"a download that trickles on", "for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do printf x; sleep 0.1; done",
       Way::toCaller, false, true, 0},
      {"an upload she keeps feeding", "head -c 15 >/dev/null", Way::fromCaller, true, true, 0},
  };
  TestCaller caller(line.port());
  answer(caller);
  for (const Case& c : cases) {
    std::atomic<bool> running{true};
    std::thread callerSide([&] {
      while (running) {
        if (c.callerSends) caller.send("u");
        if (c.callerTakes) caller.take();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
    const auto start = std::chrono::steady_clock::now();
    const int status = line.runTransfer(c.command, dir.string(), {c.way, 0.7});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    running = false;
    callerSide.join();
    EXPECT_EQ(status, c.status) << c.what;
    if (c.status != 0) {
      EXPECT_LT(seconds, 10) << c.what;
    }
    EXPECT_TRUE(carrier()) << c.what;
    // What she was sent of the run, and more, is hers to drop; the next case starts afresh.
    while (caller.take(), ::poll(nullptr, 0, 200), caller.received().size() != 0) caller.forget();
  }
}

// A door is no transfer: it may keep quiet as long as it likes.
TEST_F(TelnetRelay, ADoorThatKeepsQuietIsLeftAlone) {
  TestCaller caller(line.port());
  answer(caller);
  EXPECT_EQ(line.runAttached("sleep 1.5", dir.string()), 0);
  EXPECT_TRUE(carrier());
}

TEST_F(TelnetRelay, WithoutACallerTheProgramReadsEndOfInput) {
  // With no caller, read fails at once and the shell exits with 4; a read that blocked would hang
  // the test here.
  EXPECT_EQ(line.runAttached("read x || exit 4", dir.string()), 4);
}

TEST_F(TelnetRelay, ProgramIsHungUpWhenTheCallerGoesAndOthersHearBusyMeanwhile) {
  TestCaller caller(line.port());
  answer(caller);
  std::string busyHeard;
  std::thread callerSide([&] {
    // Once this has come the program is running, so the second caller rings while the main thread
    // is inside runAttached.
    ASSERT_TRUE(caller.waitFor("started\n"));
    {
      TestCaller second(line.port());
      ASSERT_TRUE(second.waitFor("BUSY\r\n", true));
      busyHeard = second.received();
    }
    caller.hangUp();
  });
  int status = line.runAttached("echo started; sleep 60", dir.string());
  callerSide.join();
  EXPECT_EQ(busyHeard, "BUSY\r\n");
  // A program ended by a signal reports 128 plus its number, here 128 + 1 = 129. A sleep that ran
  // its full minute would give 0.
  EXPECT_EQ(status, 128 + SIGHUP);
  EXPECT_FALSE(carrier());
}

// A caller who stops reading fills what may be on its way; when that caller's connection then fails
// (a reset), the line must still notice, with the unsent bytes stuck in the socket, and hang the
// program up instead of waiting on a socket that will never take them.
TEST_F(TelnetRelay, ACallerWhoVanishesBehindAFloodOfOutputHangsTheProgramUp) {
  TestCaller caller(line.port(), 4096);
  answer(caller);
  std::thread callerSide([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const linger reset{1, 0};
    ::setsockopt(caller.fd(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    caller.hangUp();
  });
  const auto start = std::chrono::steady_clock::now();
  const int status = line.runAttached("timeout 10 yes flood", dir.string());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  callerSide.join();
  EXPECT_LT(seconds, 5) << "the line went on waiting for the caller";
  EXPECT_NE(status, 124) << "the program ran out its time";
  EXPECT_FALSE(carrier());
}

TEST_F(TelnetRelay, ProgramIgnoringTheHangUpIsKilled) {
  TestCaller caller(line.port());
  answer(caller);
  std::thread callerSide([&] {
    ASSERT_TRUE(caller.waitFor("started\n"));
    caller.hangUp();
  });
  // An ignored signal stays ignored across exec, so sleep is deaf to the hang-up as well, and what
  // ends the program is SIGKILL: 128 + 9 = 137.
  int status = line.runAttached("trap '' HUP; echo started; sleep 60", dir.string());
  callerSide.join();
  EXPECT_EQ(status, 128 + SIGKILL);
}

}  // namespace
}  // namespace orva
