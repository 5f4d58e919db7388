/*
 * Runs SerialLine against a pseudo-terminal: the master end plays the modem, and the slave end is
 * the device the line opens by its path. What a test writes to the modem end should come out of
 * the line's reads, and what the line or a program run on it writes is collected at the modem end.
 * The hang-up state and terminal modes of the pair show whether the device is still held and how
 * it is set. Failures are checked by the number, and in one case the text, of the DosError thrown.
 */
#include "platform/linux/serial_line.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "platform/dos_error.h"

namespace orva {
namespace {

// Keeps a slave descriptor of its own beside the one a line opens, so the modem end sees no
// hang-up when a line is destroyed. A test that wants to see the hang-up has to close device_
// first.
class SerialLineOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[256];
    ASSERT_EQ(::openpty(&modem_, &device_, name, nullptr, nullptr), 0);
    path_ = name;
  }
  void TearDown() override {
    ::close(modem_);
    // A test that closed the device itself has set it to -1; closing the old number again could
    // hit an unrelated descriptor.
    if (device_ >= 0) ::close(device_);
  }
  // Collects until at least want bytes are in, allowing five seconds for each further piece. On a
  // time-out, error or end it returns what it has, so the caller's comparison fails instead of
  // hanging. A read may bring more than was asked for, and the surplus is returned too.
  std::string readModem(std::size_t want) {
    std::string got;
    while (got.size() < want) {
      pollfd p{modem_, POLLIN, 0};
      if (::poll(&p, 1, 5000) <= 0) break;
      char buffer[256];
      ssize_t n = ::read(modem_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  }
  int modem_ = -1, device_ = -1;
  Shell shell_;
  std::string path_;
};

TEST_F(SerialLineOnPty, BytesBothWays) {
  SerialLine line(path_, shell_);
  line.open(LineSettings{19200, true, "COM1: 19200,N,8,1"});
  std::string all;
  // Every byte value goes out, so any translation or swallowing of control characters by the
  // terminal layer shows up as a difference.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  line.write("ATZ\r" + all);
  EXPECT_EQ(readModem(4 + 256), "ATZ\r" + all);

  EXPECT_EQ(line.readByte(), -1);
  // The 0xff must come back as 255: sign-extended it would be -1, which means no input, and the
  // loop below would stop at four bytes.
  ASSERT_EQ(::write(modem_, "OK\r\n\xff", 5), 5);
  std::vector<pollfd> fds;
  line.addPollDescriptors(fds);
  ASSERT_EQ(fds.size(), 1u);
  ASSERT_EQ(::poll(fds.data(), fds.size(), 5000), 1);
  line.pollDone(fds);
  EXPECT_TRUE(line.hasBufferedInput());
  std::string got;
  // The five bytes may arrive in pieces, so this retries up to 100 times with waits of 50 ms,
  // about five seconds in all.
  for (int i = 0; i < 100 && got.size() < 5; ++i) {
    for (int b = line.readByte(); b >= 0; b = line.readByte()) got += static_cast<char>(b);
    if (got.size() < 5) ::poll(fds.data(), fds.size(), 50);
  }
  EXPECT_EQ(got, "OK\r\n\xff");
  line.setDtr(false);  // a pty has no modem lines: nothing to drop, and no failure either
  EXPECT_EQ(line.modemStatus(), 0);
  line.close();
  EXPECT_EQ(line.readByte(), -1);
  EXPECT_THROW(line.write("x"), DosError);
}

TEST_F(SerialLineOnPty, ClosingTheChannelKeepsTheDeviceSoTheCallStaysUp) {
  auto line = std::make_unique<SerialLine>(path_, shell_);
  line->open(LineSettings{2400, false, ""});
  ::close(device_);  // the line holds the only descriptor of the device now
  // Tells TearDown that the descriptor is already closed.
  device_ = -1;
  ASSERT_EQ(::write(modem_, "stale", 5), 5);
  for (int i = 0; i < 500 && line->available() < 5; ++i) ::usleep(10000);
  ASSERT_EQ(line->available(), 5);
  pollfd p{modem_, POLLIN, 0};
  line->close();
  EXPECT_EQ(line->readByte(), -1);
  line->open(LineSettings{14400, false, ""});  // after a connect, at the connect speed
  EXPECT_EQ(line->readByte(), -1) << "what came before the reopen went with the old channel";
  // A hang-up is reported by poll even when not asked for, so 0 means neither data nor a released
  // device.
  EXPECT_EQ(::poll(&p, 1, 0), 0) << "the device was never let go (that would drop DTR)";
  line->write("CONNECTED");
  EXPECT_EQ(readModem(9), "CONNECTED");
  line.reset();
  // With no events requested, only a hang-up or an error can wake this poll.
  p.events = 0;
  EXPECT_EQ(::poll(&p, 1, 5000), 1);
  EXPECT_TRUE(p.revents & POLLHUP) << "the end of the board lets go of the device";
}

TEST_F(SerialLineOnPty, SpeedsBeyondTheStandardOnes) {
  // 14400 has no termios speed constant, unlike the other two. A pty carries bytes at any setting,
  // so this shows that the speed is accepted, not the rate on the wire.
  for (int speed : {300, 14400, 115200}) {
    SerialLine line(path_, shell_);
    line.open(LineSettings{speed, false, ""});
    line.write("x");
    EXPECT_EQ(readModem(1), "x") << speed;
  }
}

TEST_F(SerialLineOnPty, ProgramRunsWithTheDeviceAsItsStreams) {
  SerialLine line(path_, shell_);
  line.open(LineSettings{2400, false, ""});
  ASSERT_EQ(::write(modem_, "ping\n", 5), 5);
  EXPECT_EQ(line.runAttached("read x; printf 'got %s' \"$x\"", "/"), 0);
  EXPECT_EQ(readModem(8), "got ping");
}

// A pseudo-terminal keeps no counts of what crosses it: a quiet transfer driver on it is left to its
// own time-outs, and runs as any program does.
TEST_F(SerialLineOnPty, ATransferOnADeviceWithoutCountersKeepsItsOwnTimeOuts) {
  SerialLine line(path_, shell_);
  line.open(LineSettings{2400, false, ""});
  ASSERT_EQ(::write(modem_, "ping\n", 5), 5);
  EXPECT_EQ(line.runTransfer("sleep 1; read x; printf 'got %s' \"$x\"", "/", {TransferWatch::Way::fromCaller, 0.2}), 0);
  EXPECT_EQ(readModem(8), "got ping");
}

TEST_F(SerialLineOnPty, AProgramWaitsForTheCallersKeysAndTheBoardGetsItsModeBack) {
  SerialLine line(path_, shell_);
  line.open(LineSettings{2400, false, ""});
  {
    // The keys come one by one after the program has asked for them, as a caller types.
    std::jthread caller([&] {
      // Sending before the prompt would let the program find its keys ready and never have to wait
      // for them.
      if (readModem(1) != ">") return;
      for (char key : std::string("abcd")) {
        ::usleep(50000);
        (void)!::write(modem_, &key, 1);
      }
    });
    // head takes a read of zero bytes for end of file, so reads that return at once would give it
    // fewer than four keys. The stty then spoils the modes and speed on purpose, for the checks
    // below.
    EXPECT_EQ(line.runAttached("printf '>'; keys=$(head -c 4); stty icanon echo 9600; printf '<%s>' \"$keys\"", "/"), 0);
  }
  EXPECT_EQ(readModem(6), "<abcd>");
  termios mode{};
  // The modes belong to the terminal, not to a descriptor, so the fixture's own descriptor shows
  // what the line has set.
  ASSERT_EQ(::tcgetattr(device_, &mode), 0);
  EXPECT_EQ(mode.c_cc[VMIN], 0);
  EXPECT_EQ(mode.c_cc[VTIME], 0);
  EXPECT_EQ(mode.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_NE(::cfgetospeed(&mode), B9600) << "the program's speed went with the program";
  ASSERT_EQ(::write(modem_, "k", 1), 1);
  for (int i = 0; i < 500 && line.available() == 0; ++i) ::usleep(10000);
  EXPECT_EQ(line.readByte(), 'k');
  EXPECT_EQ(line.readByte(), -1) << "the board's reads return at once again";
}

// A device at a path the test controls, so that a new one can take the place of one that went away.
TEST(SerialLine, ADeviceThatWentAwayFailsUntilANewOneIsOpenedAtItsPath) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("orvanet-serial-" + std::to_string(::getpid()));
  auto plugIn = [&](int& modem) {
    int device = -1;
    char name[256];
    EXPECT_EQ(::openpty(&modem, &device, name, nullptr, nullptr), 0);
    ::close(device);
    // create_symlink fails if the path exists, and the link to the previous device is still there
    // on the second call.
    std::filesystem::remove(path);
    std::filesystem::create_symlink(name, path);
  };
  int modem = -1;
  plugIn(modem);
  Shell shell;
  SerialLine line(path.string(), shell);
  line.open(LineSettings{2400, false, ""});
  ::close(modem);  // pulled: the pty's other end is gone, and so is its device node

  std::vector<pollfd> fds;
  line.addPollDescriptors(fds);
  ASSERT_EQ(fds.size(), 1u);
  ASSERT_EQ(::poll(fds.data(), fds.size(), 5000), 1);
  // The hang-up reaches the line through the poll results; from then on it offers no descriptor.
  line.pollDone(fds);
  fds.clear();
  line.addPollDescriptors(fds);
  EXPECT_TRUE(fds.empty()) << "a device that is gone must not keep the wait spinning";
  auto number = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const DosError& e) {
      return e.number;
    }
    return 0;
  };
  // The channel is still open on a dead device, hence 57. The failed open then leaves no channel
  // at all, so the same write changes from 57 to 52.
  EXPECT_EQ(number([&] { line.available(); }), 57);
  EXPECT_EQ(number([&] { line.write("x"); }), 57);
  EXPECT_EQ(number([&] { line.open(LineSettings{2400, false, ""}); }), 53) << "nothing at the path";
  EXPECT_EQ(number([&] { line.write("x"); }), 52) << "no channel open";

  plugIn(modem);
  line.open(LineSettings{2400, false, ""});
  line.write("back");
  pollfd p{modem, POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 5000), 1);
  char got[8] = {};
  EXPECT_EQ(::read(modem, got, sizeof got), 4);
  EXPECT_STREQ(got, "back");
  ::close(modem);
  std::filesystem::remove(path);
}

// The modem sends bytes; they are waited for in the device, not read from it.
bool arrives(SerialLine& line, int modem, const std::string& bytes) {
  // A short write counts as failure, since the test would otherwise go on with only part of the
  // bytes.
  if (::write(modem, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return false;
  std::vector<pollfd> fds;
  line.addPollDescriptors(fds);
  return ::poll(fds.data(), fds.size(), 5000) == 1;
}

TEST_F(SerialLineOnPty, DroppingTypeAheadKeepsWhatCameAfterTheLastWrite) {
  SerialLine line(path_, shell_);
  line.open(LineSettings{2400, false, ""});
  // Leaving the bytes unread in the device matters: the line has to tell them from the later "Y"
  // although it never read them before writing.
  ASSERT_TRUE(arrives(line, modem_, "ahead"));   // still in the device when the board writes
  line.write("Sure? ");
  ASSERT_TRUE(arrives(line, modem_, "Y"));
  line.discardInputBeforeLastWrite();
  std::string got;
  for (int b = line.readByte(); b >= 0; b = line.readByte()) got += static_cast<char>(b);
  EXPECT_EQ(got, "Y");
  EXPECT_EQ(readModem(6), "Sure? ");

  ASSERT_TRUE(arrives(line, modem_, "noise"));
  line.write("ATZ\r");
  ASSERT_TRUE(arrives(line, modem_, "OK\r\n"));
  line.discardInput();
  EXPECT_EQ(line.readByte(), -1) << "the full drop takes everything, in the device too";
}

TEST(SerialLine, OpenFailures) {
  struct Case {
    std::string path;
    int speed, number;
  };
  // A missing file in an existing directory gives 53, a missing directory 76, and a device that is
  // no terminal 57, even with a speed of 0.
  for (const Case& c : {Case{"/dev/no-such-serial-device", 2400, 53}, Case{"/no-such-dir/ttyS0", 2400, 76},
                        Case{"/dev/null", 2400, 57}, Case{"/dev/null", 0, 57}}) {
    Shell shell;
    SerialLine line(c.path, shell);
    try {
      line.open(LineSettings{c.speed, false, ""});
      ADD_FAILURE() << c.path << " opened";
    } catch (const DosError& e) {
      EXPECT_EQ(e.number, c.number) << c.path;
    }
  }
}

// How the device was chosen follows the system's reason, for a device that is missing and for one
// that is no serial device.
TEST(SerialLine, AnOpenFailureNamesTheDeviceTheReasonAndTheNote) {
  for (const auto& [path, reason] : {std::pair<std::string, std::string>{"/dev/no-such-serial-device", "No such file or directory"},
                                     {"/dev/null", "not a serial device: Inappropriate ioctl for device"}}) {
    Shell shell;
    SerialLine line(path, shell, "chosen by the test");
    try {
      line.open(LineSettings{2400, false, ""});
      ADD_FAILURE() << path << " opened";
    } catch (const DosError& e) {
      // For the first pair this is "/dev/no-such-serial-device: No such file or directory (chosen
      // by the test)".
      EXPECT_EQ(std::string(e.what()), path + ": " + reason + " (chosen by the test)");
    }
  }
}

}  // namespace
}  // namespace orva
