#include "platform/linux/attached_program.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "platform/dos_error.h"
#include "platform/linux/stop_signals.h"
#include "platform/shell.h"

namespace orva {

namespace {

constexpr auto killGrace = std::chrono::seconds(2);
constexpr int lineCheckMs = 250;

// Whether a process of the group still runs. One that has ended but that nobody reaped yet (left to
// an init that may be slow to reap it) no longer counts.
bool groupStillRuns(pid_t group) {
  DIR* proc = ::opendir("/proc");
  if (!proc) return ::kill(-group, 0) == 0;
  bool runs = false;
  while (dirent* entry = ::readdir(proc)) {
    if (!std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) continue;
    // Read with plain calls: a process that ends meanwhile makes the read fail, which a stream
    // would throw out of the board.
    const int fd = ::open((std::string("/proc/") + entry->d_name + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    char buffer[512];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0) continue;
    const std::string stat(buffer, static_cast<std::size_t>(n));
    const std::size_t nameEnd = stat.rfind(')');   // the name may hold blanks and parentheses
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(stat.substr(nameEnd + 1));
    char state = 0;
    long parent = 0, processGroup = 0;
    fields >> state >> parent >> processGroup;
    if (processGroup == group && state != 'Z' && state != 'X') {
      runs = true;
      break;
    }
  }
  ::closedir(proc);
  return runs;
}

}  // namespace

AttachedProgram::AttachedProgram(Shell& shell, const std::string& dosCommand, const std::string& workingDirectory)
    : shell_(shell) {
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
    throw ProgramNotStarted("cannot start " + dosCommand + ": " + std::strerror(errno));
  stdio_.reset(pair[0]);
  UniqueFd programEnd(pair[1]);
  pid_ = shell_.startInOwnGroup(dosCommand, workingDirectory, programEnd.get(), programEnd.get());
  started();
}

AttachedProgram::AttachedProgram(Shell& shell, const std::string& dosCommand, const std::string& workingDirectory,
                                 int lineFd)
    : shell_(shell) {
  pid_ = shell_.startInOwnGroup(dosCommand, workingDirectory, lineFd, lineFd);
  started();
}

void AttachedProgram::started() {
  setAttachedGroup(pid_);
  exited_.reset(static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0)));
}

int AttachedProgram::waitWhileLineUp(const std::function<bool()>& lineUp) {
  while (!reap()) {
    int timeout = lineCheckMs;
    if (double kill = secondsToKill(); kill >= 0) timeout = std::min(timeout, static_cast<int>(kill * 1000) + 1);
    pollfd ended{exitDescriptor(), POLLIN, 0};
    ::poll(&ended, 1, timeout);
    // A board asked to stop ends the program as a caller who is gone would.
    if (!reap() && (!lineUp() || stopSignalled())) hangUp();
    killWhenDue();
  }
  return status();
}

StallWatch::StallWatch(double limitSeconds)
    : limit_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(limitSeconds))),
      since_(std::chrono::steady_clock::now()) {}

bool StallWatch::stalled(std::uint64_t moved) {
  const auto now = std::chrono::steady_clock::now();
  if (moved != moved_) {
    moved_ = moved;
    since_ = now;
  }
  return now - since_ >= limit_;
}

double StallWatch::secondsLeft() const {
  const double left = std::chrono::duration<double>(since_ + limit_ - std::chrono::steady_clock::now()).count();
  return left < 0 ? 0 : left;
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
  // After a hang-up nothing the program started may outlive it on a line that is gone; but what it
  // started has the rest of the grace to finish its own hang-up (a transfer driver removing the
  // part of a file it received), even when the shell it runs under ended at the hang-up at once.
  if (hungUp_) {
    while (killAt_ && std::chrono::steady_clock::now() < *killAt_ && groupStillRuns(pid_)) ::usleep(10000);
    ::kill(-pid_, SIGKILL);
  }
  setAttachedGroup(0);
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
