// The relay that gives an external program the caller's line: the program's standard input and
// output on one side, the telnet connection on the other, with the board's own reader stopped.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/linux/attached_program.h"
#include "platform/linux/stop_signals.h"
#include "platform/linux/telnet_line.h"

namespace orva {

namespace {

constexpr std::size_t programOutputRoom = 64 * 1024;
// Without a pidfd the end of the program is noticed by looking again this often.
constexpr int reapIntervalMs = 100;
// A stop signal cuts the wait short; one that comes just before it is seen within this.
constexpr int stopCheckMs = 1000;

int timeoutMs(double seconds) {
  return seconds < 0 ? -1 : static_cast<int>(std::ceil(std::min(seconds, 3600.0) * 1000));
}

int soonest(int a, int b) { return a < 0 ? b : b < 0 ? a : std::min(a, b); }

}  // namespace

void TelnetLine::relayProgramOutput(int fd, bool& open) {
  char buffer[16384];
  while (open && callerOut_.size() < programOutputRoom) {
    ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      open = false;
      return;
    }
    if (caller_ && callerNumber_ == programCaller_)
      TelnetCodec::escapeOnto(callerOut_, std::string_view(buffer, n));
  }
}

int TelnetLine::runAttached(const std::string& shellCommand, const std::string& workingDirectory) {
  return runProgram(shellCommand, workingDirectory, nullptr);
}

int TelnetLine::runTransfer(const std::string& shellCommand, const std::string& workingDirectory,
                            const TransferWatch& watch) {
  return runProgram(shellCommand, workingDirectory, &watch);
}

int TelnetLine::runProgram(const std::string& shellCommand, const std::string& workingDirectory,
                           const TransferWatch* watch) {
  service();
  bool withCaller = caller_ && modem_.carrier();
  AttachedProgram program(shell_, shellCommand, workingDirectory);
  // Nothing has been relayed yet: the caller hears of binary mode before any byte of the program.
  bool localBinary = codec_.localEnabled(telnet::binary);
  bool remoteBinary = codec_.remoteEnabled(telnet::binary);
  if (withCaller) {
    codec_.askLocal(telnet::binary, true, callerOut_);
    codec_.askRemote(telnet::binary, true, callerOut_);
    codec_.setTransparent(true);
  } else {
    program.endInput();
  }
  std::string toProgram;
  programIn_ = &toProgram;
  programCaller_ = withCaller ? callerNumber_ : 0;
  // Nobody checks keys while the program has the line: the signal every segment from the caller
  // raises would only interrupt the relay. Watching again makes the first key check afterwards look.
  if (withCaller) setArrivalSignal(caller_.get(), false);
  struct Restore {
    TelnetLine& line;
    ~Restore() {
      if (line.caller_ && line.callerNumber_ == line.programCaller_) line.arrivals_.watch(line.caller_.get());
      line.programIn_ = nullptr;
    }
  } restore{*this};
  bool outputOpen = true;
  auto callerStillThere = [&] { return withCaller && caller_ && callerNumber_ == programCaller_; };

  // The file's bytes are counted where they cross the relay: what the caller sent on its way to the
  // program, and what the program wrote taken on its way to the caller (which stops once the caller
  // takes no more and the relay's room for it is full).
  std::optional<StallWatch> stall;
  if (watch && withCaller) stall.emplace(watch->stallSeconds);
  std::uint64_t fromCaller = 0, toCaller = 0;
  bool stalled = false;

  // With a pidfd the program is reaped once it is readable, not with a system call on every chunk.
  bool mayHaveEnded = true;
  std::vector<pollfd> fds;
  while (!(mayHaveEnded && program.reap())) {
    fds.clear();
    addPollDescriptors(fds);
    short programEvents = static_cast<short>((outputOpen && callerOut_.size() < programOutputRoom ? POLLIN : 0) |
                                             (toProgram.empty() ? 0 : POLLOUT));
    fds.push_back({programEvents && program.stdio() >= 0 ? program.stdio() : -1, programEvents, 0});
    fds.push_back({program.exitDescriptor(), POLLIN, 0});
    int timeout = soonest(soonest(timeoutMs(secondsToNextDeadline()), timeoutMs(program.secondsToKill())), stopCheckMs);
    if (stall && !stalled) timeout = soonest(timeout, timeoutMs(stall->secondsLeft()));
    if (program.exitDescriptor() < 0) timeout = soonest(timeout, reapIntervalMs);
    if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
    mayHaveEnded = program.exitDescriptor() < 0 || fds.back().revents != 0;

    const std::size_t heard = toProgram.size();
    pollDone(fds);   // a caller who rings meanwhile is taken only when the listener is readable
    // The kernel holds back its acknowledgement of what the caller sent, hoping to carry it on a
    // reply, which a program receiving a file seldom sends; a caller's client that keeps a small
    // last piece until the one before is acknowledged (Nagle's algorithm) then waits 40 ms at every
    // turn of the protocol. What was read is acknowledged at once instead.
    if (toProgram.size() != heard && caller_) {
      int on = 1;
      ::setsockopt(caller_.get(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
    }
    fromCaller += toProgram.size() - heard;
    // A board asked to stop ends the program as a caller who is gone would.
    if ((withCaller && !callerStillThere()) || stopSignalled()) program.hangUp();
    const std::size_t waiting = callerOut_.size();
    relayProgramOutput(program.stdio(), outputOpen);
    toCaller += callerOut_.size() - waiting;
    while (!toProgram.empty()) {
      ssize_t n = ::send(program.stdio(), toProgram.data(), toProgram.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (n <= 0) {
        toProgram.clear();   // it stopped reading; what the caller still types is not for it
        break;
      }
      toProgram.erase(0, n);
    }
    flushCaller();
    if (stall && stall->stalled(watch->way == TransferWatch::Way::toCaller ? toCaller : fromCaller)) {
      stalled = true;
      program.hangUp();
    }
    program.killWhenDue();
  }

  // What the program wrote just before it ended still goes to the caller; after a stall, what was
  // left of the file is not waited out on a caller who takes nothing.
  while (outputOpen && callerStillThere() && !stalled) {
    relayProgramOutput(program.stdio(), outputOpen);
    if (callerOut_.size() < programOutputRoom) break;
    waitForRoom();
  }
  if (callerStillThere()) {
    translator_.reset();   // a character the program's stream cut off is not the caller's next key
    codec_.setTransparent(false);
    codec_.askLocal(telnet::binary, localBinary, callerOut_);
    codec_.askRemote(telnet::binary, remoteBinary, callerOut_);
    flushCaller();
  }
  return program.status();
}

}  // namespace orva
