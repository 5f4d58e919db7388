#include "platform/linux/attached_program.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/dos_error.h"
#include "platform/shell.h"

namespace orva {

namespace {

constexpr auto killGrace = std::chrono::seconds(2);
constexpr int lineCheckMs = 250;

}  // namespace

AttachedProgram::AttachedProgram(Shell& shell, const std::string& dosCommand, const std::string& workingDirectory)
    : shell_(shell) {
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
    throw DosError(dosErrors::deviceIo, std::string("cannot start a program: ") + std::strerror(errno));
  stdio_.reset(pair[0]);
  UniqueFd programEnd(pair[1]);
  pid_ = shell_.startInOwnGroup(dosCommand, workingDirectory, programEnd.get(), programEnd.get());
  exited_.reset(static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0)));
}

AttachedProgram::AttachedProgram(Shell& shell, const std::string& dosCommand, const std::string& workingDirectory,
                                 int lineFd)
    : shell_(shell) {
  pid_ = shell_.startInOwnGroup(dosCommand, workingDirectory, lineFd, lineFd);
  exited_.reset(static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0)));
}

int AttachedProgram::waitWhileLineUp(const std::function<bool()>& lineUp) {
  while (!reap()) {
    int timeout = lineCheckMs;
    if (double kill = secondsToKill(); kill >= 0) timeout = std::min(timeout, static_cast<int>(kill * 1000) + 1);
    pollfd ended{exitDescriptor(), POLLIN, 0};
    ::poll(&ended, 1, timeout);
    if (!reap() && !lineUp()) hangUp();
    killWhenDue();
  }
  return status();
}

AttachedProgram::~AttachedProgram() {
  if (pid_ <= 0) return;
  if (!ended_) {
    ::kill(-pid_, SIGKILL);
    int st = 0;
    while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
    }
    ended(st);
  }
  // After a hang-up nothing the program started may outlive it on a line that is gone.
  if (hungUp_) ::kill(-pid_, SIGKILL);
}

void AttachedProgram::endInput() {
  if (stdio_) ::shutdown(stdio_.get(), SHUT_WR);
}

bool AttachedProgram::reap() {
  if (ended_) return true;
  int st = 0;
  pid_t r = ::waitpid(pid_, &st, WNOHANG);
  if (r != pid_) return false;
  ended(st);
  return true;
}

void AttachedProgram::ended(int waitStatus) {
  ended_ = true;
  status_ = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : WIFSIGNALED(waitStatus) ? 128 + WTERMSIG(waitStatus) : 255;
  shell_.startedProgramEnded();
}

void AttachedProgram::hangUp() {
  if (hungUp_ || ended_) return;
  hungUp_ = true;
  ::kill(-pid_, SIGHUP);
  ::kill(-pid_, SIGCONT);
  killAt_ = std::chrono::steady_clock::now() + killGrace;
}

void AttachedProgram::killWhenDue() {
  if (ended_ || !killAt_ || std::chrono::steady_clock::now() < *killAt_) return;
  ::kill(-pid_, SIGKILL);
  killAt_.reset();
}

double AttachedProgram::secondsToKill() const {
  if (ended_ || !killAt_) return -1;
  double left = std::chrono::duration<double>(*killAt_ - std::chrono::steady_clock::now()).count();
  return left < 0 ? 0 : left;
}

}  // namespace orva
