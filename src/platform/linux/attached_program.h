#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/linux/unique_fd.h"
#include "platform/shell.h"

namespace orva {

// A command run for the caller (a door, the transfer driver) through the Shell: its standard input
// and output are one end of a socket pair, and it leads a process group of its own so that a
// hang-up reaches all it started. Standard error stays the board's.
class AttachedProgram {
 public:
  // DosError 57 when it cannot be started.
  AttachedProgram(Shell& shell, const std::string& dosCommand, const std::string& workingDirectory);
  // The same with a descriptor of the board's (a serial device) as its standard input and output;
  // stdio() is then -1.
  AttachedProgram(Shell& shell, const std::string& dosCommand, const std::string& workingDirectory, int lineFd);
  ~AttachedProgram();
  AttachedProgram(const AttachedProgram&) = delete;
  AttachedProgram& operator=(const AttachedProgram&) = delete;

  int stdio() const { return stdio_.get(); }   // the board's end of the pair
  void closeStdio() { stdio_.reset(); }
  void endInput();                               // the program reads end of file from now on
  // Readable once the program has ended; -1 where the kernel has no pidfd (then poll briefly).
  int exitDescriptor() const { return exited_.get(); }

  bool reap();   // true once the program has ended
  // The caller is gone: SIGHUP to the program's group now, SIGKILL when the grace is over.
  void hangUp();
  void killWhenDue();
  double secondsToKill() const;   // negative when no kill is pending
  int status() const { return status_; }   // exit status, or 128 + the signal that ended it
  // Waits for the end, looking at the line a few times a second: once lineUp() says no (the caller
  // is gone, or a transfer stalled), the program is hung up. Returns the status.
  int waitWhileLineUp(const std::function<bool()>& lineUp);

 private:
  void started();
  void ended(int waitStatus);

  Shell& shell_;
  pid_t pid_ = -1;
  UniqueFd stdio_;
  UniqueFd exited_;
  bool ended_ = false;
  bool hungUp_ = false;
  int status_ = -1;
  std::optional<std::chrono::steady_clock::time_point> killAt_;
};

// Whether a transfer still moves its file: the count of the bytes it has moved the file's way, looked
// at now and then, must change within the limit. (A count that changes at all is progress, so a
// device counter that wraps is no stall.)
class StallWatch {
 public:
  explicit StallWatch(double limitSeconds);
  bool stalled(std::uint64_t moved);   // with the count as it stands now
  double secondsLeft() const;          // until it would be stalled without progress

 private:
  std::chrono::steady_clock::duration limit_;
  std::uint64_t moved_ = 0;
  std::chrono::steady_clock::time_point since_;
};

}  // namespace orva
