#include "platform/sim/piped_command.h"
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <linux/close_range.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>
#include "platform/shell.h"

extern char** environ;

namespace orva {

namespace {
// A program that is still running after this long is stuck (it waits for input it will never get,
// as its input is fixed); it is killed so that the test fails instead of hanging.
constexpr auto stuckAfter = std::chrono::seconds(60);

struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    read = fds[0];
    write = fds[1];
  }
};

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

std::vector<std::string> childEnvironment() {
  std::vector<std::string> env;
  const char* path = std::getenv("PATH");
  env.push_back("PATH=" + Shell::shimDirectory() + ":" + (path ? path : "/usr/bin:/bin"));
  for (char** e = environ; *e; ++e) {
    if (std::string_view(*e).substr(0, 5) != "PATH=") env.emplace_back(*e);
  }
  return env;
}

// Feeds the input and collects the output together, so neither side can fill a pipe and block.
std::string exchange(int toChild, int fromChild, const std::string& input, pid_t child) {
  std::string output;
  std::size_t written = 0;
  if (input.empty()) closeFd(toChild);
  const auto deadline = std::chrono::steady_clock::now() + stuckAfter;
  while (fromChild >= 0) {
    pollfd fds[2] = {{fromChild, POLLIN, 0}, {toChild, POLLOUT, 0}};
    const int n = ::poll(fds, toChild >= 0 ? 2 : 1, 1000);
    if (n < 0 && errno != EINTR) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      break;
    }
    if (toChild >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t w = ::write(toChild, input.data() + written, input.size() - written);
      if (w > 0) written += static_cast<std::size_t>(w);
      if (w < 0 || written == input.size()) closeFd(toChild);   // a reader that has gone gets no more
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buffer[4096];
      const ssize_t r = ::read(fromChild, buffer, sizeof buffer);
      if (r > 0) output.append(buffer, static_cast<std::size_t>(r));
      else if (r == 0 || errno != EINTR) closeFd(fromChild);
    }
  }
  closeFd(toChild);
  closeFd(fromChild);
  return output;
}
}  // namespace

PipedResult runPiped(const std::string& shCommand, const std::string& workingDirectory, const std::string& input) {
  // Everything the child needs is built before fork: after it only async-signal-safe calls.
  const std::vector<std::string> env = childEnvironment();
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const char* argv[] = {"/bin/sh", "-c", shCommand.c_str(), nullptr};

  Pipe in, out;
  // A child that exits without reading all its input must not kill the test with SIGPIPE.
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);

  const pid_t child = fork();
  if (child == 0) {
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (dup2(in.read, 0) < 0 || dup2(out.write, 1) < 0) _exit(127);
    close_range(3, ~0U, 0);   // the test process's own descriptors stay with it
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(127);
    execve("/bin/sh", const_cast<char* const*>(argv), envp.data());
    _exit(127);
  }
  closeFd(in.read);
  closeFd(out.write);
  PipedResult result;
  if (child < 0) {
    closeFd(in.write);
    closeFd(out.read);
    result.status = 127;
  } else {
    result.output = exchange(in.write, out.read, input, child);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  const timespec none{0, 0};
  while (sigtimedwait(&pipeSignal, nullptr, &none) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return result;
}

}  // namespace orva
