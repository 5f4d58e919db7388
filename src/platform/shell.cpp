#include "platform/shell.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/dos_error.h"
#include "platform/program_files.h"

namespace orva {

namespace {

bool isNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' || c == '$';
}

// The child tells the board through this why the command never began; exec closes it otherwise.
[[noreturn]] void childFailed(int report, int err) {
  [[maybe_unused]] ssize_t ignored = ::write(report, &err, sizeof err);
  ::_exit(127);
}

// A shell keeps descriptors 0 to 9 for the command's own redirections and puts its own files above
// them (dash the script it reads, at 10, and one more): under a lower limit it starts and at once
// fails, with nothing but a line on standard error to show for it.
bool roomForTheShell() {
  const int first = ::fcntl(STDIN_FILENO, F_DUPFD, 10);
  const int second = first < 0 ? -1 : ::fcntl(STDIN_FILENO, F_DUPFD, 10);
  if (first >= 0) ::close(first);
  if (second >= 0) ::close(second);
  return second >= 0;
}

// In the child, between fork and exec: only async-signal-safe calls. report is at 3 or above.
[[noreturn]] void execInChild(const char* workingDirectory, const char* command, const char* path, int inputFd,
                              int outputFd, bool ownGroup, long largestFile, int report) {
  if (ownGroup) ::setpgid(0, 0);
  if (largestFile > 0) {
    // A write past the limit ends the program (SIGXFSZ), without a core file to write in its turn.
    const rlimit files{static_cast<rlim_t>(largestFile), static_cast<rlim_t>(largestFile)};
    const rlimit noCore{0, 0};
    if (::setrlimit(RLIMIT_FSIZE, &files) != 0 || ::setrlimit(RLIMIT_CORE, &noCore) != 0) childFailed(report, errno);
  }
  // A board started without standard input has its line or a socket pair at descriptor 0 or 1, opened
  // close-on-exec. Placing input must not overwrite output, and a descriptor already in its place
  // must lose close-on-exec (dup2 onto itself leaves it set).
  if (outputFd == STDIN_FILENO && inputFd != STDIN_FILENO) outputFd = ::fcntl(outputFd, F_DUPFD_CLOEXEC, 3);
  auto place = [](int fd, int target) {
    return fd == target ? ::fcntl(fd, F_SETFD, 0) == 0 || errno == EBADF : ::dup2(fd, target) >= 0;
  };
  if (!place(inputFd, STDIN_FILENO) || !place(outputFd, STDOUT_FILENO)) childFailed(report, errno);
  // Listeners, the serial device and board files stay with the board, not with doors.
  if (report > 3) ::close_range(3, static_cast<unsigned>(report) - 1, 0);
  ::close_range(static_cast<unsigned>(report) + 1, ~0U, 0);
  if (report > 3) {
    const int low = ::fcntl(report, F_DUPFD_CLOEXEC, 3);
    ::close(report);
    report = low;
  }
  if (!roomForTheShell()) childFailed(report, EMFILE);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT, SIGCHLD, SIGXFSZ}) ::signal(sig, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  if (*workingDirectory && ::chdir(workingDirectory) != 0) childFailed(report, errno);
  ::setenv("PATH", path, 1);
  ::execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
  childFailed(report, errno);
}

[[noreturn]] void notStarted(const std::string& command, int err) {
  throw ProgramNotStarted("cannot start " + command + ": " + std::strerror(err));
}

// Both ends of the child's report pipe, the writing one at 3 or above, so that placing the child's
// standard input and output cannot overwrite it.
void openReport(const std::string& command, int report[2]) {
  if (::pipe2(report, O_CLOEXEC) != 0) notStarted(command, errno);
  if (report[1] >= 3) return;
  const int moved = ::fcntl(report[1], F_DUPFD_CLOEXEC, 3);
  const int err = errno;
  ::close(report[1]);
  if (moved < 0) {
    ::close(report[0]);
    notStarted(command, err);
  }
  report[1] = moved;
}

}  // namespace

std::string Shell::translate(const std::string& dosCommand) {
  std::string out;
  for (std::size_t i = 0; i < dosCommand.size(); ++i) {
    char c = dosCommand[i];
    if (c == '\\') {
      out += '/';
      continue;
    }
    if (c == '>') {
      std::size_t j = i + 1;
      while (j < dosCommand.size() && dosCommand[j] == ' ') ++j;
      bool nul = j + 3 <= dosCommand.size() && std::toupper(static_cast<unsigned char>(dosCommand[j])) == 'N' &&
                 std::toupper(static_cast<unsigned char>(dosCommand[j + 1])) == 'U' &&
                 std::toupper(static_cast<unsigned char>(dosCommand[j + 2])) == 'L' &&
                 (j + 3 == dosCommand.size() || !isNameCharacter(dosCommand[j + 3]));
      if (nul) {
        out += "> /dev/null";
        i = j + 2;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string Shell::quoted(const std::string& hostPath) {
  // A quote closes the single quotes, stands in double quotes and opens them again: no backslash,
  // which the translation would turn into a "/".
  std::string word = "'";
  for (char c : hostPath) word += c == '\'' ? std::string("'\"'\"'") : std::string(1, c);
  return word + "'";
}

std::string Shell::shimDirectory() {
  if (const char* shims = std::getenv("ORVANET_SHIMS"); shims && *shims) return shims;
  return programFile(ORVANET_SHIMS_FROM_PROGRAM, "shims");
}

std::string Shell::matchShimName(const std::string& command, const std::string& shimDirectory) {
  std::size_t start = command.find_first_not_of(' ');
  if (start == std::string::npos) return command;
  std::size_t end = command.find_first_of(" \t;|&<>", start);
  if (end == std::string::npos) end = command.size();
  std::string word = command.substr(start, end - start);
  if (word.find('/') != std::string::npos) return command;
  std::string match;
  if (DIR* dir = ::opendir(shimDirectory.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (name == word) {
        match.clear();
        break;
      }
      if (name.size() == word.size() &&
          std::equal(name.begin(), name.end(), word.begin(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
          }))
        match = name;
    }
    ::closedir(dir);
  }
  return match.empty() ? command : command.substr(0, start) + match + command.substr(end);
}

int Shell::run(const std::string& dosCommand, const std::string& workingDirectory) {
  return runWith(dosCommand, workingDirectory, STDIN_FILENO, STDOUT_FILENO);
}

pid_t Shell::start(const std::string& dosCommand, const std::string& workingDirectory, int inputFd, int outputFd,
                  bool ownGroup, long largestFile) {
  std::string shims = shimDirectory();
  std::string command = matchShimName(translate(dosCommand), shims);
  const char* inherited = std::getenv("PATH");
  std::string path = shims + ":" + (inherited ? inherited : "/usr/bin:/bin");
  int report[2];
  openReport(command, report);
  if (screen_) screen_->programStarting();
  pid_t pid = ::fork();
  if (pid == 0)
    execInChild(workingDirectory.c_str(), command.c_str(), path.c_str(), inputFd, outputFd, ownGroup, largestFile, report[1]);
  int err = pid < 0 ? errno : 0;
  ::close(report[1]);
  if (pid > 0) {
    // Also here, so that a hang-up straight after the start already finds the group.
    if (ownGroup) ::setpgid(pid, pid);
    // Nothing comes once exec has closed the pipe; the child's errno when it failed before.
    ssize_t n;
    while ((n = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    if (n != static_cast<ssize_t>(sizeof err)) err = 0;
    if (err != 0)
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
  }
  ::close(report[0]);
  if (err != 0) {
    if (screen_) screen_->programEnded();
    notStarted(command, err);
  }
  return pid;
}

pid_t Shell::startInOwnGroup(const std::string& dosCommand, const std::string& workingDirectory, int inputFd,
                             int outputFd) {
  return start(dosCommand, workingDirectory, inputFd, outputFd, true);
}

void Shell::startedProgramEnded() {
  if (screen_) screen_->programEnded();
}

int Shell::runWith(const std::string& dosCommand, const std::string& workingDirectory, int inputFd, int outputFd) {
  return waitFor(start(dosCommand, workingDirectory, inputFd, outputFd, false));
}

int Shell::runWithFilesUpTo(const std::string& dosCommand, const std::string& workingDirectory, long largestFile) {
  return waitFor(start(dosCommand, workingDirectory, STDIN_FILENO, STDOUT_FILENO, false, largestFile));
}

int Shell::waitFor(pid_t pid) {
  int status = 0;
  int err = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      err = errno;
      break;
    }
  }
  startedProgramEnded();
  if (err) throw DosError(dosErrors::deviceIo, std::string("cannot run a program: ") + std::strerror(err));
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace orva
