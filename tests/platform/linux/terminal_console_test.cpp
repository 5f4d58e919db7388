/*
 * Runs a TerminalConsole on the slave side of a pseudo-terminal and checks both what it writes and
 * how it sets the terminal's mode. Keystrokes go in through type() and come back decoded through
 * keys(), while shown() collects the output at the master side. Reading uses the output up, so
 * tests call shown() once to drop the first paint before they look at something later. The mode is
 * read with tcgetattr on the slave descriptor, the one the console itself was given.
 */
#include "platform/linux/terminal_console.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include "platform/keys.h"

namespace orva {
namespace {

// The console on a pty pair: the test plays the sysop's terminal on the other side.
class TerminalConsoleOnPty : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::openpty(&terminal_, &console_, nullptr, nullptr, nullptr), 0); }
  void TearDown() override {
    ::close(terminal_);
    ::close(console_);
  }
  std::string shown() {
    std::string got;
    pollfd p{terminal_, POLLIN, 0};
    // Ends after 200 ms of silence, so each call takes at least that long unless the read fails,
    // and an empty result means nothing was written in that time.
    while (::poll(&p, 1, 200) > 0) {
      char buffer[4096];
      ssize_t n = ::read(terminal_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  }
  void type(const std::string& bytes) {
    ASSERT_EQ(::write(terminal_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Waits in poll like the platform does, until count keys have come (or a generous time passed).
  std::vector<int> keys(TerminalConsole& console, std::size_t count) {
    std::vector<int> got;
    // With no deadline pending a round waits up to 50 ms, so 200 rounds give up after about ten
    // seconds.
    for (int round = 0; round < 200 && got.size() < count; ++round) {
      // A negative value means no key is ready. Zero is a real value, the first half of an
      // extended key, so the test is k >= 0.
      for (int k = console.readKey(); k >= 0; k = console.readKey()) got.push_back(k);
      if (got.size() >= count) break;
      std::vector<pollfd> fds;
      console.addPollDescriptors(fds);
      // Seconds until the console wants to be called again, negative for none. The cast below
      // rounds down, so 1 ms is added: 0.0255 s becomes 25 + 1 = 26 ms and poll does not wake too
      // early.
      double deadline = console.secondsToNextDeadline();
      ::poll(fds.data(), fds.size(), deadline >= 0 ? static_cast<int>(deadline * 1000) + 1 : 50);
      console.pollDone(fds);
    }
    return got;
  }
  int terminal_ = -1, console_ = -1;
};

TEST_F(TerminalConsoleOnPty, RawWhileOpenRestoredAfter) {
  termios before{};
  ASSERT_EQ(::tcgetattr(console_, &before), 0);
  // The pty must start in line mode, or the checks for raw mode below would prove nothing.
  ASSERT_TRUE(before.c_lflag & ICANON);
  {
    TerminalConsole console(console_, console_);
    termios during{};
    ::tcgetattr(console_, &during);
    EXPECT_FALSE(during.c_lflag & (ICANON | ECHO | ISIG));
    EXPECT_NE(shown().find("\x1b[2J"), std::string::npos);
  }
  termios after{};
  ::tcgetattr(console_, &after);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  // Leaving turns line wrap and the cursor back on.
  EXPECT_NE(shown().find("\x1b[?7h\x1b[?25h"), std::string::npos);
}

TEST_F(TerminalConsoleOnPty, KeysDecodedAndLoneEscapeSettles) {
  TerminalConsole console(console_, console_);
  shown();
  // Four keys in one write: a, Enter, F1 and Alt-F10. The last two give a 0 and a code each, hence
  // six values.
  type("a\r\x1bOP\x1b[21;3~");
  EXPECT_EQ(keys(console, 6), (std::vector<int>{'a', 13, 0, keys::F1, 0, keys::AltF10}));
  // An escape alone may be the start of a sequence, so it counts as key 27 only after the
  // console's deadline, which keys() waits out.
  type("\x1b");
  EXPECT_EQ(keys(console, 1), std::vector<int>{27});
}

TEST_F(TerminalConsoleOnPty, ScreenPaintedInUnicodeWithColours) {
  TerminalConsole console(console_, console_);
  shown();
  // Painted when the board next waits, as LinuxPlatform flushes then.
  auto paint = [&](const char* bytes) {
    console.write(bytes);
    console.flushOutput();
  };
  paint("\x1b[3;5H\x1b[0;1;33;44m\xdb\x01");
  std::string out = shown();
  // Bright yellow 1;33 goes out as 93, and the bytes DB and 01 as the Unicode characters of code
  // page 437. The grid keeps the original byte.
  EXPECT_NE(out.find("\x1b[3;5H\x1b[0;93;44m\u2588\u263A"), std::string::npos) << testing::PrintToString(out);
  EXPECT_EQ(console.screen().cell(3, 5).ch, 0xDB);
  paint("\x1b[10;1H");
  EXPECT_EQ(shown(), "\x1b[10;1H");  // nothing changed but the cursor
  paint("\a");
  EXPECT_EQ(shown(), "\a");
  console.showCursor(true);
  EXPECT_EQ(shown(), "\x1b[?25h");
  console.showCursor(false);
  EXPECT_EQ(shown(), "\x1b[?25l");
}

TEST_F(TerminalConsoleOnPty, ProgramGetsTheSysopsModeAndTheScreenComesBack) {
  TerminalConsole console(console_, console_);
  console.write("\x1b[2;1Hboard");
  shown();
  console.programStarting();
  termios during{};
  ::tcgetattr(console_, &during);
  // The outside program finds line mode, as the sysop's terminal had it before the console opened.
  EXPECT_TRUE(during.c_lflag & ICANON);
  console.programEnded();
  ::tcgetattr(console_, &during);
  EXPECT_FALSE(during.c_lflag & ICANON);
  std::string out = shown();
  EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(out.find("board"), std::string::npos);  // repainted in full, not just what changed
}

TEST_F(TerminalConsoleOnPty, ResizedWindowPaintedAfresh) {
  TerminalConsole console(console_, console_);
  console.write("\x1b[5;1Hstill here");
  shown();
  ::kill(::getpid(), SIGWINCH);
  std::vector<pollfd> fds;
  console.addPollDescriptors(fds);
  // The size has not changed; the signal alone must make one of the console's descriptors
  // readable, and pollDone then repaints everything.
  ASSERT_GT(::poll(fds.data(), fds.size(), 5000), 0);
  console.pollDone(fds);
  std::string out = shown();
  EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(out.find("still here"), std::string::npos);
}

}  // namespace
}  // namespace orva
