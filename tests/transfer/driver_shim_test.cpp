// The DSZ shim with the command lines the board composes, for every protocol of the table, and real
// lrzsz as the caller's program on the other end of a socket pair.
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/config.h"
#include "board/protocol_table.h"
#include "platform/shim_fixture.h"
#include "transfer/driver.h"
#include "transfer/driver_log.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

class DszShim : public ShimTest {
 protected:
  void SetUp() override {
    ShimTest::SetUp();
    fs::create_directories(dir_ / "CALLER");
    fs::create_directories(dir_ / "FILES" / "UP");
    config.entry(33) = "DSZ";
    config.comPort = 1;
  }
  int transfer(const std::string& callerCommand, const std::string& boardCommand,
               const std::string& callerDirectory = "CALLER") {
    int pair[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    Shell caller;
    pid_t peer = caller.startInOwnGroup(callerCommand, (dir_ / callerDirectory).string(), pair[1], pair[1]);
    ::close(pair[1]);
    int status = Shell().runWith(boardCommand, dir_.string(), pair[0], pair[0]);
    ::close(pair[0]);
    ::waitpid(peer, nullptr, 0);
    caller.startedProgramEnded();
    return status;
  }
  std::string send(int protocol, const std::string& target) {
    return driverCommand(config, protocols[protocol].sendArguments, target);
  }
  std::string receive(int protocol, const std::string& target) {
    return driverCommand(config, protocols[protocol].receiveArguments, target);
  }
  std::string lastLogLine() {
    std::string log = read("DSZ.LOG");
    if (log.empty()) return "";
    std::size_t start = log.find_last_of('\n', log.size() - 2);
    return log.substr(start == std::string::npos ? 0 : start + 1);
  }
  int logLines() {
    const std::string log = read("DSZ.LOG");
    return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
  }
  std::vector<std::string> upload() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / "FILES" / "UP")) names.push_back(entry.path().filename());
    return names;
  }
  // Xmodem carries no length: the file arrives filled with Ctrl-Z to a whole block.
  static void expectXmodemCopy(const std::string& got, const std::string& sent, const std::string& what) {
    ASSERT_GE(got.size(), sent.size()) << what;
    EXPECT_EQ(got.substr(0, sent.size()), sent) << what;
    EXPECT_EQ(got.size() % 128, 0u) << what;
    EXPECT_EQ(got.find_first_not_of('\x1a', sent.size()), std::string::npos) << what;
  }

  Config config;
};

TEST_F(DszShim, SendsAFileAndLogsItAsDszDoes) {
  ASSERT_EQ(transfer("rz -b -q", "DSZ CON port 1 handshake both sz -m FILES\\A\\ONE.ZIP"), 0);
  EXPECT_EQ(read("CALLER/ONE.ZIP"), "12345");
  std::string line = lastLogLine();
  EXPECT_EQ(line.substr(0, 9), "z      5 ") << line;
  EXPECT_NE(line.find(" cps "), std::string::npos) << line;
  EXPECT_NE(line.find("FILES/A/ONE.ZIP"), std::string::npos) << line;
}

// The words of the command line are the driver's whatever their case; only the target keeps its own.
TEST_F(DszShim, CommandWordsInAnyCase) {
  for (const char* line : {"DSZ con PORT 1 HandShake both SZ -M FILES\\A\\ONE.ZIP",
                           "DSZ Con Port 1 Speed 38400 handshake BOTH sz -m files\\a\\one.zip"}) {
    fs::remove(dir_ / "CALLER" / "ONE.ZIP");
    ASSERT_EQ(transfer("rz -b -q", line), 0) << line;
    EXPECT_EQ(read("CALLER/ONE.ZIP"), "12345") << line;
    EXPECT_EQ(lastLogLine().substr(0, 9), "z      5 ") << line;
  }
}

TEST_F(DszShim, BatchFromAListFileWithDosPaths) {
  write("BATCH.LST", "files\\a\\one.zip\r\nFILES\\A\\Two.Txt\r\n");
  ASSERT_EQ(transfer("rz -b -q", "dsz CON port 1 handshake both sz -m @BATCH.LST"), 0);
  EXPECT_EQ(read("CALLER/ONE.ZIP"), "12345");
  EXPECT_EQ(read("CALLER/Two.Txt"), "two\r\n");
  EXPECT_EQ(lastLogLine()[0], 'z');
  EXPECT_NE(lastLogLine().find("FILES/A/Two.Txt"), std::string::npos);
}

TEST_F(DszShim, ReceivesUnderTheNameTheBoardChose) {
  write("CALLER/whatever.zip", "uploaded");
  ASSERT_EQ(transfer("sz -b -q whatever.zip", "DSZ CON port 1 handshake both rz -m FILES\\UP\\NEW.ZIP"), 0);
  EXPECT_EQ(read("FILES/UP/NEW.ZIP"), "uploaded");
  EXPECT_EQ(lastLogLine().substr(0, 9), "Z      8 ");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "FILES" / "UP"), fs::directory_iterator()), 1)
      << "nothing of the caller's own naming is left behind";
}

// The one file rz writes into the scratch directory becomes the target whatever name the sender
// offered; rz, restricted, refuses a name that starts with a dot, and then nothing is left behind.
TEST_F(DszShim, OfferedNamesOfEveryShape) {
  const struct {
    const char* offered;
    bool lands;
  } cases[] = {{"with space.zip", true}, {"-dash", true}, {"x", true}, {".dotted", false}, {"..twodots", false}};
  for (const auto& c : cases) {
    fs::remove(dir_ / "FILES" / "UP" / "NEW.ZIP");
    write(std::string("CALLER/") + c.offered, c.offered);
    const int status = transfer(std::string("sz -b -q -- '") + c.offered + "'",
                                "DSZ CON port 1 handshake both rz -m FILES\\UP\\NEW.ZIP");
    EXPECT_EQ(status == 0, c.lands) << c.offered;
    EXPECT_EQ(lastLogLine()[0], c.lands ? 'Z' : 'E') << c.offered << ": " << lastLogLine();
    if (c.lands) {
      EXPECT_EQ(read("FILES/UP/NEW.ZIP"), c.offered);
    }
    EXPECT_EQ(upload(), c.lands ? std::vector<std::string>{"NEW.ZIP"} : std::vector<std::string>{}) << c.offered;
  }
}

TEST_F(DszShim, FailedTransferIsLoggedWithE) {
  EXPECT_NE(transfer("exit 0", "DSZ CON port 1 handshake both rz -m FILES\\UP\\NEW.ZIP"), 0);
  EXPECT_EQ(lastLogLine()[0], 'E');
  EXPECT_FALSE(fs::exists(dir_ / "FILES" / "UP" / "NEW.ZIP"));
  EXPECT_NE(transfer("exit 0", "DSZ CON port 1 handshake both sz -m FILES\\A\\ONE.ZIP"), 0);
  EXPECT_EQ(lastLogLine()[0], 'E');
}

// Each protocol's send and receive, as the board words them, against lrzsz doing the same protocol.
struct ProtocolCase {
  int protocol;
  const char* callerReceives;   // run in CALLER
  const char* callerSends;      // sends CALLER/whatever.zip
  char sentLetter, receivedLetter;
  bool xmodem;
};

TEST_F(DszShim, EveryProtocolOfTheTableBothWays) {
  const ProtocolCase cases[] = {
      {1, "rx -c -b -q ONE.ZIP", "sx -b -q whatever.zip", 'x', 'X', true},
      {2, "rx -b -q ONE.ZIP", "sx -k -b -q whatever.zip", 'x', 'X', true},
      {3, "rb -b -q", "sb -b -q whatever.zip", 'y', 'Y', false},
      {4, "rz -b -q", "sz -b -q whatever.zip", 'z', 'Z', false},
      {5, "rb -b -q", "sb -k -b -q whatever.zip", 'y', 'Y', false},
  };
  write("CALLER/whatever.zip", "uploaded");
  for (const auto& c : cases) {
    const std::string name = std::string(protocols[c.protocol].name);
    fs::remove(dir_ / "CALLER" / "ONE.ZIP");
    EXPECT_EQ(transfer(c.callerReceives, send(c.protocol, "FILES\\A\\ONE.ZIP")), 0) << name;
    if (c.xmodem) expectXmodemCopy(read("CALLER/ONE.ZIP"), "12345", name);
    else EXPECT_EQ(read("CALLER/ONE.ZIP"), "12345") << name;
    DriverLog sent = parseDriverLog(read("DSZ.LOG"));
    EXPECT_EQ(sent.status, c.sentLetter) << name << ": " << lastLogLine();
    EXPECT_FALSE(sent.failed()) << name;

    fs::remove(dir_ / "FILES" / "UP" / "NEW.ZIP");
    EXPECT_EQ(transfer(c.callerSends, receive(c.protocol, "C:FILES\\UP\\NEW.ZIP")), 0) << name;
    if (c.xmodem) expectXmodemCopy(read("FILES/UP/NEW.ZIP"), "uploaded", name);
    else EXPECT_EQ(read("FILES/UP/NEW.ZIP"), "uploaded") << name;
    DriverLog received = parseDriverLog(read("DSZ.LOG"));
    EXPECT_EQ(received.status, c.receivedLetter) << name << ": " << lastLogLine();
    EXPECT_EQ(upload(), std::vector<std::string>{"NEW.ZIP"}) << name << ": no scratch left behind";
  }
}

TEST_F(DszShim, BatchesInEveryBatchProtocol) {
  write("BATCH.LST", "FILES\\A\\ONE.ZIP\r\nFILES\\A\\TWO.TXT\r\n");
  for (int protocol : {3, 4, 5}) {
    fs::remove(dir_ / "CALLER" / "ONE.ZIP");
    fs::remove(dir_ / "CALLER" / "Two.Txt");
    const char* caller = protocol == 4 ? "rz -b -q" : "rb -b -q";
    EXPECT_EQ(transfer(caller, send(protocol, "@C:BATCH.LST")), 0) << protocol;
    EXPECT_EQ(read("CALLER/ONE.ZIP"), "12345") << protocol;
    EXPECT_EQ(read("CALLER/Two.Txt"), "two\r\n") << protocol;
  }
  // Xmodem sends one file: a batch is refused before anything goes out.
  int before = logLines();
  EXPECT_NE(transfer("rx -b -q ONE.ZIP", send(1, "@BATCH.LST")), 0);
  EXPECT_EQ(logLines(), before + 1);
  EXPECT_EQ(lastLogLine()[0], 'E');
}

// The name a sender offers never decides where a file lands: a path, "..", a second file or a
// target that is there already fail the whole upload, and nothing is left in the section.
TEST_F(DszShim, SenderChosenNamesAreRefused) {
  fs::create_directories(dir_ / "CALLER" / "sub");
  fs::create_directories(dir_ / "CALLER" / "deep");
  write("CALLER/sub/evil.zip", "evil");
  write("CALLER/one.zip", "one");
  write("CALLER/two.zip", "two");
  struct Refusal {
    const char* what;
    std::string callerSends;
    const char* from;
  };
  const Refusal cases[] = {
      {"a path", "sz -f -b -q sub/evil.zip", "CALLER"},
      {"a path after a good file", "sz -f -b -q one.zip sub/evil.zip", "CALLER"},
      {"..", "sz -f -b -q ../one.zip", "CALLER/deep"},
      {"an absolute path", "sz -f -b -q " + (dir_ / "CALLER" / "one.zip").string(), "CALLER"},
      {"a second file", "sz -b -q one.zip two.zip", "CALLER"},
      {"a Ymodem batch of two", "sb -b -q one.zip two.zip", "CALLER"},
  };
  for (const auto& c : cases) {
    const int protocol = c.callerSends.substr(0, 2) == "sb" ? 3 : 4;
    EXPECT_NE(transfer(c.callerSends, receive(protocol, "FILES\\UP\\NEW.ZIP"), c.from), 0) << c.what;
    EXPECT_EQ(lastLogLine()[0], 'E') << c.what << ": " << lastLogLine();
    EXPECT_TRUE(upload().empty()) << c.what;
    EXPECT_FALSE(fs::exists(dir_ / "FILES" / "UP" / "evil.zip")) << c.what;
    EXPECT_FALSE(fs::exists(dir_ / "FILES" / "one.zip")) << c.what;
  }
  write("FILES/UP/NEW.ZIP", "mine");
  EXPECT_NE(transfer("sz -b -q one.zip", receive(4, "FILES\\UP\\NEW.ZIP")), 0);
  EXPECT_EQ(lastLogLine()[0], 'E');
  EXPECT_EQ(read("FILES/UP/NEW.ZIP"), "mine");
}

TEST_F(DszShim, CommandLinesOutsideTheTableAreRefused) {
  for (const char* line : {"DSZ CON port 1 handshake both sz -x FILES\\A\\ONE.ZIP",
                           "DSZ CON port 1 handshake both rx FILES\\UP\\NEW.ZIP",
                           "DSZ CON port 1 handshake both sz -m FILES\\A\\ONE.ZIP FILES\\A\\README",
                           "DSZ CON port 1 handshake both"}) {
    int before = logLines();
    EXPECT_NE(transfer("exit 0", line), 0) << line;
    EXPECT_EQ(logLines(), before + 1) << line;
    EXPECT_EQ(lastLogLine()[0], 'E') << line;
  }
  EXPECT_TRUE(upload().empty());
}

// A hang-up reaches the driver as SIGHUP to its process group: the entry says "L".
TEST_F(DszShim, HangUpIsLoggedWithL) {
  for (const std::string& line : {receive(4, "FILES\\UP\\NEW.ZIP"), send(4, "FILES\\A\\ONE.ZIP")}) {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    Shell board;
    int before = logLines();
    pid_t driver = board.startInOwnGroup(line, dir_.string(), pair[0], pair[0]);
    ::close(pair[0]);
    // The caller never answers; once lrzsz has written to the line, it runs.
    char buffer[256];
    ASSERT_GT(::read(pair[1], buffer, sizeof buffer), 0) << line;
    ::kill(-driver, SIGHUP);
    // The shell that started the driver may end first: the driver is done when the line is let go.
    while (::read(pair[1], buffer, sizeof buffer) > 0) {
    }
    ::waitpid(driver, nullptr, 0);
    board.startedProgramEnded();
    ::close(pair[1]);
    EXPECT_EQ(logLines(), before + 1) << line;
    EXPECT_EQ(lastLogLine()[0], 'L') << line << ": " << lastLogLine();
    EXPECT_TRUE(parseDriverLog(read("DSZ.LOG")).failed());
  }
  EXPECT_TRUE(upload().empty());
}

}  // namespace
}  // namespace orva
