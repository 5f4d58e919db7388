// The program on a terminal of its own (a pty): raw while it runs, the sysop's mode back however it ends.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/sim/temp_directory.h"

#ifdef ORVANET_BINARY
extern char** environ;

namespace orva {
namespace {

using WallClock = std::chrono::steady_clock;
constexpr auto patience = std::chrono::seconds(30);

class OrvanetOnATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    home_.copyFrom("starter-board");
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e)
      if (std::string(*e).rfind("ORVANET_", 0) != 0) environment.push_back(*e);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(ORVANET_BINARY), const_cast<char*>("L"), nullptr};
    pid_ = ::forkpty(&terminal_, nullptr, nullptr, nullptr);
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      if (::chdir(home_.path().c_str()) != 0) ::_exit(127);
      ::execve(ORVANET_BINARY, argv, envp.data());
      ::_exit(127);
    }
  }
  void TearDown() override {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (terminal_ >= 0) ::close(terminal_);
  }
  // Reads the terminal until text has appeared in it.
  bool seen(const std::string& text) {
    auto deadline = WallClock::now() + patience;
    while (screen_.find(text) == std::string::npos) {
      if (WallClock::now() > deadline) return false;
      pollfd p{terminal_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buffer[4096];
      ssize_t n = ::read(terminal_, buffer, sizeof buffer);
      if (n <= 0) return false;
      screen_.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }
  int waitForExit() {
    int status = -1;
    auto deadline = WallClock::now() + patience;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (WallClock::now() > deadline) return -1;
      seen("\x01never");  // keeps reading so the program is never stuck writing
    }
    exited_ = true;
    drain();
    return status;
  }
  // What the program wrote just before it ended may still be on its way through the terminal.
  void drain() {
    auto deadline = WallClock::now() + patience;
    char buffer[4096];
    pollfd p{terminal_, POLLIN, 0};
    while (WallClock::now() < deadline && ::poll(&p, 1, 1000) > 0) {
      ssize_t n = ::read(terminal_, buffer, sizeof buffer);
      if (n <= 0) return;
      screen_.append(buffer, static_cast<std::size_t>(n));
    }
  }
  bool terminalRestored() {
    termios mode{};
    return ::tcgetattr(terminal_, &mode) == 0 && (mode.c_lflag & ICANON) && (mode.c_lflag & ECHO);
  }

  TempDirectory home_;
  int terminal_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  std::string screen_;
};

TEST_F(OrvanetOnATerminal, AltF10EndsTheBoardAndGivesTheTerminalBack) {
  ASSERT_TRUE(seen("Waiting for User")) << screen_;
  termios during{};
  ASSERT_EQ(::tcgetattr(terminal_, &during), 0);
  EXPECT_FALSE(during.c_lflag & ICANON);
  const std::string altF10 = "\x1b[21;3~";
  ASSERT_EQ(::write(terminal_, altF10.data(), altF10.size()), static_cast<ssize_t>(altF10.size()));
  int status = waitForExit();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(screen_.find("\x1b[?7h\x1b[?25h"), std::string::npos);
  EXPECT_TRUE(terminalRestored());
}

// A stop is no failure: the service manager or the shell sees an ordinary end.
TEST_F(OrvanetOnATerminal, TerminatedBoardGivesTheTerminalBackToo) {
  ASSERT_TRUE(seen("Waiting for User")) << screen_;
  ::kill(pid_, SIGTERM);
  int status = waitForExit();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(terminalRestored());
}

// The terminal closes while something else leads its session (make run, a wrapper script): the
// hang-up signal goes to that leader only, and the board must not go on without its sysop.
TEST(OrvanetTerminalHangUp, BoardUnderAnotherSessionLeaderEndsWithItsTerminal) {
  TempDirectory home;
  home.copyFrom("starter-board");
  int terminal = -1;
  pid_t leader = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(leader, 0);
  if (leader == 0) {
    ::signal(SIGHUP, SIG_IGN);  // this leader outlives the hang-up
    pid_t board = ::fork();
    if (board == 0) {
      ::signal(SIGHUP, SIG_DFL);
      if (::chdir(home.path().c_str()) != 0) ::_exit(127);
      ::execl(ORVANET_BINARY, ORVANET_BINARY, "L", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(board, &status, 0);
    ::_exit(WIFSIGNALED(status) ? 100 + WTERMSIG(status) : WEXITSTATUS(status));
  }
  std::string screen;
  auto deadline = WallClock::now() + patience;
  while (screen.find("Waiting for User") == std::string::npos && WallClock::now() < deadline) {
    pollfd p{terminal, POLLIN, 0};
    char buffer[4096];
    if (::poll(&p, 1, 100) > 0) {
      ssize_t n = ::read(terminal, buffer, sizeof buffer);
      if (n <= 0) break;
      screen.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ASSERT_NE(screen.find("Waiting for User"), std::string::npos) << screen;
  ::close(terminal);  // the sysop's window is gone
  int status = -1;
  deadline = WallClock::now() + patience;
  while (::waitpid(leader, &status, WNOHANG) == 0 && WallClock::now() < deadline) ::usleep(20000);
  if (!WIFEXITED(status)) {
    ::kill(-leader, SIGKILL);  // the leader and the board share its process group
    ::waitpid(leader, nullptr, 0);
  }
  ASSERT_TRUE(WIFEXITED(status)) << "the board is still running";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the board ended as a stop ends it";
}

}  // namespace
}  // namespace orva
#endif
