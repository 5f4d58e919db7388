#pragma once
#include <sys/types.h>

#include <string>

#include "platform/dos_error.h"

namespace orva {

// A program that never ran: the board could not start it (no process, no descriptors), or the child
// failed before the command could begin. A device error (57) to the trap, with the system's reason.
struct ProgramNotStarted : DosError {
  explicit ProgramNotStarted(const std::string& what) : DosError(dosErrors::deviceIo, what) {}
};

// What the local console does while a program has the machine: a program may write to the terminal
// and read its keys, so the console lets go of it and repaints the board's screen afterwards.
class ProgramScreen {
 public:
  virtual ~ProgramScreen() = default;
  virtual void programStarting() = 0;
  virtual void programEnded() = 0;
};

// The DOS command interpreter, played by /bin/sh: command texts built by the board are translated
// ("\" in paths to "/", "> NUL" to /dev/null) and the project's DOS-name shims come first on PATH.
class Shell {
 public:
  // Returns the exit status. Standard input and output are the process's own. Every way of running
  // throws ProgramNotStarted when the command cannot begin.
  int run(const std::string& dosCommand, const std::string& workingDirectory);
  // As run, for a program whose output files come from someone else's data (an archive's member):
  // none of them grows past largestFile bytes, the program being stopped at the first write beyond.
  int runWithFilesUpTo(const std::string& dosCommand, const std::string& workingDirectory, long largestFile);
  // As run, with the given descriptors as standard input and output (the caller's line).
  int runWith(const std::string& dosCommand, const std::string& workingDirectory, int inputFd, int outputFd);
  // As runWith, without waiting: the program leads a process group of its own, so that a hang-up
  // reaches everything it starts. The caller reaps it, then calls startedProgramEnded.
  pid_t startInOwnGroup(const std::string& dosCommand, const std::string& workingDirectory, int inputFd,
                        int outputFd);
  void startedProgramEnded();
  static std::string translate(const std::string& dosCommand);
  // A host path as one word of a command for run: blanks and quotes in it stay the path's, and the
  // translation leaves the quoting alone.
  static std::string quoted(const std::string& hostPath);
  void setProgramScreen(ProgramScreen* screen) { screen_ = screen; }
  // ORVANET_SHIMS, else the installed shims beside the running program, else the repository's shims/.
  static std::string shimDirectory();
  // DOS command names are case-blind: "dir" or "Copy" runs the shim "DIR" or "COPY" of shimDirectory.
  static std::string matchShimName(const std::string& command, const std::string& shimDirectory);

 private:
  pid_t start(const std::string& dosCommand, const std::string& workingDirectory, int inputFd, int outputFd,
              bool ownGroup, long largestFile = 0);
  int waitFor(pid_t pid);

  ProgramScreen* screen_ = nullptr;
};

}  // namespace orva
