/*
 * Checks Shell by running real commands in a scratch directory and looking at what they leave
 * behind: exit status, files written, and bytes sent over a pipe or socket. The DOS-to-sh
 * translation is also checked on its own as a plain string function. The ShellRun tests share a
 * fixture that points ORVANET_SHIMS at a directory holding one small script, so they don't depend
 * on the repository's shims. Several tests change state of the whole process (environment,
 * descriptor 0, descriptor limit) and must put it back before the next one runs.
 */
#include "platform/shell.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sim/temp_directory.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

TEST(Shell, Translate) {
  struct Case {
    std::string dos, sh;
  };
  // NUL becomes /dev/null only as the whole target of a redirection, in any letter case: ">NUL"
  // gives "> /dev/null" with a space put in, while "ECHO NUL" and ">NUL.TXT" stay as they are.
  for (const Case& c : {Case{"DIR C:\\FILES\\A", "DIR C:/FILES/A"}, Case{"DSZ port 1 sz -m FILES\\A\\X.ZIP", "DSZ port 1 sz -m FILES/A/X.ZIP"},
                        Case{"DEL X > NUL", "DEL X > /dev/null"}, Case{"DEL X >NUL", "DEL X > /dev/null"},
                        Case{"DEL X > nul", "DEL X > /dev/null"}, Case{"COPY A B >Nul 2>NUL", "COPY A B > /dev/null 2> /dev/null"},
                        Case{"TYPE X >> NUL", "TYPE X >> /dev/null"}, Case{"ECHO > NULL.TXT", "ECHO > NULL.TXT"},
                        Case{"ECHO >NUL.TXT", "ECHO >NUL.TXT"}, Case{"ECHO NUL", "ECHO NUL"}, Case{"", ""}}) {
    EXPECT_EQ(Shell::translate(c.dos), c.sh) << c.dos;
  }
}

class ShellRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "shims");
    // The script writes to a relative path, so where HELLO.OUT lands shows the working directory
    // it ran in.
    std::ofstream(dir_ / "shims" / "HELLO") << "#!/bin/sh\necho shim \"$@\" > HELLO.OUT\n";
    fs::permissions(dir_ / "shims" / "HELLO", fs::perms::owner_all);
    const char* old = std::getenv("ORVANET_SHIMS");
    if (old) saved_ = old;
    ::setenv("ORVANET_SHIMS", (dir_ / "shims").c_str(), 1);
  }
  void TearDown() override {
    if (saved_.empty()) ::unsetenv("ORVANET_SHIMS");
    else ::setenv("ORVANET_SHIMS", saved_.c_str(), 1);
  }
  std::string read(const std::string& name) {
    std::ifstream in(dir_ / name);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Must stay above dir_, whose initializer calls temp_.path(); members are initialized in the
  // order they are declared.
  TempDirectory temp_;
  fs::path dir_ = temp_.path();
  std::string saved_;
};

TEST_F(ShellRun, ShimsFirstOnPathInTheWorkingDirectory) {
  Shell shell;
  EXPECT_EQ(shell.run("HELLO A\\B > NUL", dir_.string()), 0);
  EXPECT_EQ(read("HELLO.OUT"), "shim A/B\n");
}

TEST_F(ShellRun, QuotedPathsStayOneWordThroughTheTranslation) {
  fs::create_directories(dir_ / "Bob's board");
  const fs::path script = dir_ / "Bob's board" / "EVENT.BAT";
  std::ofstream(script) << "exit 7\n";
  // The path holds both a space and an apostrophe, and its quoted form must come through translate
  // unchanged. The script's status 7 below then shows that sh received it as one word.
  EXPECT_EQ(Shell::translate(Shell::quoted(script.string())), Shell::quoted(script.string()));
  Shell shell;
  EXPECT_EQ(shell.run("sh " + Shell::quoted(script.string()), dir_.string()), 7);
}

TEST_F(ShellRun, ExitStatusAndDescriptors) {
  Shell shell;
  EXPECT_EQ(shell.run("exit 3", dir_.string()), 3);
  EXPECT_EQ(Shell::shimDirectory(), (dir_ / "shims").string());
  int in[2], out[2];
  // Plain pipe() leaves these descriptors without close-on-exec, so they would reach the child
  // unless runWith keeps them from it.
  ASSERT_EQ(::pipe(in), 0);
  ASSERT_EQ(::pipe(out), 0);
  ASSERT_EQ(::write(in[1], "ping\n", 5), 5);
  ::close(in[1]);
  // The child must not keep the board's other descriptors: "ls /proc/self/fd" sees 0, 1, 2 and its own.
  EXPECT_EQ(shell.runWith("read x; echo \"got $x\"; ls /proc/self/fd | wc -l", dir_.string(), in[0], out[1]), 0);
  ::close(in[0]);
  ::close(out[1]);
  char buffer[64] = {};
  ssize_t n = ::read(out[0], buffer, sizeof buffer - 1);
  ::close(out[0]);
  ASSERT_GT(n, 0);
  std::string text(buffer, static_cast<std::size_t>(n));
  EXPECT_EQ(text.substr(0, 9), "got ping\n");
  // The count starts after the 9 bytes of "got ping\n". ls accounts for 4 (0, 1, 2 and the
  // directory it reads); the three pipe ends still open here would bring it to 7.
  EXPECT_LE(std::stoi(text.substr(9)), 5);
}

// A board started with its standard input closed gets its line at descriptor 0, close-on-exec.
TEST_F(ShellRun, ProgramGetsALineThatSitsAtDescriptorZero) {
  // The lowest number allowed is 3, so the saved copy can't land on a standard descriptor.
  const int savedInput = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);   // -1 when the tests run without one
  if (savedInput < 0) {
    ASSERT_EQ(::open("/dev/null", O_RDONLY), STDIN_FILENO) << "so that the pair lands above it";
  }
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
  // dup3 fails when both numbers are equal, hence the need for pair[1] to lie above 0. The flag
  // makes the case hard: unless it is cleared, descriptor 0 closes when the program is executed.
  ASSERT_EQ(::dup3(pair[1], STDIN_FILENO, O_CLOEXEC), STDIN_FILENO);
  ::close(pair[1]);
  ASSERT_EQ(::write(pair[0], "ping\n", 5), 5);
  const int status = Shell().runWith("read x; echo \"got $x\"", dir_.string(), STDIN_FILENO, STDIN_FILENO);
  // Standard input is restored before the status is checked.
  if (savedInput >= 0) {
    ASSERT_EQ(::dup2(savedInput, STDIN_FILENO), STDIN_FILENO);
    ::close(savedInput);
  } else {
    ::close(STDIN_FILENO);
  }
  EXPECT_EQ(status, 0);
  char buffer[64] = {};
  // MSG_DONTWAIT turns a missing reply into a failed comparison instead of a test that hangs.
  const ssize_t n = ::recv(pair[0], buffer, sizeof buffer - 1, MSG_DONTWAIT);
  ::close(pair[0]);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "got ping\n");
}

TEST_F(ShellRun, ConsoleStepsAsideWhileAProgramRuns) {
  struct Screen : ProgramScreen {
    std::string events;
    void programStarting() override { events += "start "; }
    void programEnded() override { events += "end"; }
  } screen;
  Shell shell;
  shell.setProgramScreen(&screen);
  EXPECT_EQ(shell.run("exit 0", dir_.string()), 0);
  EXPECT_EQ(screen.events, "start end");
}

// A command that never began is no exit status of its: the start fails with the system's reason, and
// the console has its screen back.
TEST_F(ShellRun, ACommandThatCannotBeginSaysWhy) {
  struct Screen : ProgramScreen {
    std::string events;
    void programStarting() override { events += "start "; }
    void programEnded() override { events += "end"; }
  };
  struct Case {
    const char* what;
    std::string workingDirectory;
    rlim_t descriptors;   // 0: as the tests run
    const char* reason;
  };
  const Case cases[] = {
      {"no working directory", (dir_ / "gone").string(), 0, "No such file or directory"},
      // No shell can read a script with descriptors 0 to 9 alone (they are the script's own).
      {"a descriptor limit of 10", dir_.string(), 10, "Too many open files"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    if (c.descriptors != 0) {
      const int lowestFree = ::open("/dev/null", O_RDONLY);
      ::close(lowestFree);
      // Two free numbers below the limit are needed: with a limit of 10, a lowest free descriptor
      // of 8 still leaves 8 and 9, while 9 skips the case.
      if (lowestFree + 2 > static_cast<int>(c.descriptors)) continue;   // the pipe that reports must fit
      rlimit tight = saved;
      // Only the soft limit drops; the hard one stays, so the old value can be set again without
      // privileges.
      tight.rlim_cur = c.descriptors;
      ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    }
    Screen screen;
    Shell shell;
    shell.setProgramScreen(&screen);
    std::string what;
    try {
      shell.run("echo ran > RAN", c.workingDirectory);
    } catch (const ProgramNotStarted& e) {
      // Stays empty if nothing is thrown, which fails the comparison below.
      what = e.what();
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(what, std::string("cannot start echo ran > RAN: ") + c.reason);
    EXPECT_EQ(screen.events, "start end");
    EXPECT_FALSE(fs::exists(dir_ / "RAN"));
  }
}

TEST(ShellDefault, ShimDirectoryIsTheRepositorys) {
  const char* old = std::getenv("ORVANET_SHIMS");
  // Copied before unsetenv, since the pointer from getenv may not outlive a change to the
  // environment.
  std::string saved = old ? old : "";
  ::unsetenv("ORVANET_SHIMS");
  EXPECT_EQ(Shell::shimDirectory(), std::string(ORVANET_SOURCE_DIR) + "/shims");
  if (!saved.empty()) ::setenv("ORVANET_SHIMS", saved.c_str(), 1);
}

}  // namespace
}  // namespace orva
