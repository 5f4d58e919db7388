#pragma once
#include <poll.h>
#include <vector>

namespace orva {

// Something LinuxPlatform::waitForInput watches (the terminal, a serial device, the telnet line):
// it adds its descriptors before poll(2) and takes in what arrived afterwards (bytes, connections,
// hang-ups), so that nothing is read behind the board's back and nothing spins.
class PollSource {
 public:
  // How often a source has come to hold input or timed work by the board's own doing (a modem's
  // answer to a command) rather than by an arrival signal.
  static unsigned long ownChanges() { return ownChanges_; }

  virtual ~PollSource() = default;
  virtual void addPollDescriptors(std::vector<pollfd>& fds) = 0;
  virtual void pollDone(const std::vector<pollfd>& fds) = 0;   // after every poll, ready or not
  // Real seconds until this source needs attention with no descriptor ready (a RING to repeat);
  // negative when it has no such need.
  virtual double secondsToNextDeadline() { return -1; }
  // True when bytes are already buffered, so the wait must not sleep at all.
  virtual bool hasBufferedInput() { return false; }
  // Whether a look now could find input that the count of arrival signals does not show: bytes held
  // back, a timed step, a descriptor that cannot signal, a look overdue. True when it cannot tell.
  virtual bool needsLook() { return true; }
  // Output gathers while the board writes; it goes out here, before the board waits or pauses.
  virtual void flushOutput() {}

 protected:
  static void changedByTheBoard() { ++ownChanges_; }

 private:
  static inline unsigned long ownChanges_ = 0;
};

}  // namespace orva
