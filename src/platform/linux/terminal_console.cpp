#include "platform/linux/terminal_console.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cerrno>

#include "platform/linux/write_all.h"

namespace orva {

namespace {
// How long the rest of a key sequence may take before an ESC counts as the ESC key alone.
constexpr std::chrono::milliseconds escapeWait{50};
constexpr std::size_t outputBatch = 4096;
}  // namespace

TerminalConsole::TerminalConsole(int inputFd, int outputFd) : in_(inputFd), out_(outputFd), mode_(inputFd) {
  // Blocked, SIGWINCH is only read from the descriptor; programs get a clean mask from Shell.
  sigset_t winch;
  sigemptyset(&winch);
  sigaddset(&winch, SIGWINCH);
  if (::sigprocmask(SIG_BLOCK, &winch, nullptr) == 0) resized_ = ::signalfd(-1, &winch, SFD_NONBLOCK | SFD_CLOEXEC);
  writeAll(out_, "\x1b[?25l" + painter_.paint(grid_));
  arrivals_.watch(in_);
}

TerminalConsole::~TerminalConsole() {
  flushOutput();
  setArrivalSignal(in_, false);   // the terminal is shared with whoever started the board
  if (resized_ >= 0) ::close(resized_);
}

void TerminalConsole::repaintAll() {
  unpainted_ = 0;
  painter_.invalidate();
  writeAll(out_, std::string("\x1b[0m\x1b[2J") + (cursorVisible_ ? "\x1b[?25h" : "\x1b[?25l") + painter_.paint(grid_));
}

void TerminalConsole::showCursor(bool visible) {
  flushOutput();
  cursorVisible_ = visible;
  writeAll(out_, visible ? "\x1b[?25h" : "\x1b[?25l");
}

void TerminalConsole::readAvailable() {
  if (eof_ || !arrivals_.worthLooking()) return;
  arrivals_.looking();
  takeIn();
}

// Everything there is: what is left behind raises no signal of its own.
void TerminalConsole::takeIn() {
  pollfd probe{in_, POLLIN, 0};
  while (!eof_ && ::poll(&probe, 1, 0) > 0) takeSome();
}

void TerminalConsole::takeSome() {
  char buffer[256];
  ssize_t n = ::read(in_, buffer, sizeof buffer);
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
    // In raw mode only a hang-up ends a terminal's input. The hang-up signal goes to the session's
    // leader, which need not be the board (make run, a wrapper script): the board takes it itself,
    // rather than go on without its sysop and keep the line.
    eof_ = true;
    ::raise(SIGHUP);
    return;
  }
  if (n < 0) return;
  decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
  if (decoder_.hasPending()) pendingSince_ = std::chrono::steady_clock::now();
}

void TerminalConsole::settleLoneEscape() {
  if (decoder_.hasPending() && std::chrono::steady_clock::now() - pendingSince_ >= escapeWait) decoder_.flushPending();
}

int TerminalConsole::readKey() {
  if (!decoder_.hasKey()) {
    readAvailable();
    settleLoneEscape();
  }
  return decoder_.nextKey();
}

void TerminalConsole::write(std::string_view bytes) {
  grid_.feed(bytes);
  unpainted_ += bytes.size();
  if (unpainted_ >= outputBatch) flushOutput();
}

void TerminalConsole::flushOutput() {
  if (unpainted_ == 0) return;
  unpainted_ = 0;
  std::string out = painter_.paint(grid_);
  // A BEL written to the screen sounds, as the PC's console does.
  for (; bellsRung_ < grid_.bellCount(); ++bellsRung_) out += '\a';
  writeAll(out_, out);
}

void TerminalConsole::beep() {
  flushOutput();
  writeAll(out_, "\a");
}

void TerminalConsole::programStarting() {
  flushOutput();
  writeAll(out_, "\x1b[0m\x1b[?25h");
  mode_.suspend();
}

void TerminalConsole::programEnded() {
  mode_.resume();
  repaintAll();
}

void TerminalConsole::addPollDescriptors(std::vector<pollfd>& fds) {
  if (!eof_) fds.push_back(pollfd{in_, POLLIN, 0});
  if (resized_ >= 0) fds.push_back(pollfd{resized_, POLLIN, 0});
}

void TerminalConsole::pollDone(const std::vector<pollfd>& fds) {
  for (const pollfd& p : fds) {
    if (p.fd == in_ && p.revents) {
      arrivals_.looking();
      takeIn();
    }
    if (p.fd == resized_ && p.revents) {
      signalfd_siginfo info;
      while (::read(resized_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
      }
      repaintAll();
    }
  }
  settleLoneEscape();
}

double TerminalConsole::secondsToNextDeadline() {
  if (!decoder_.hasPending()) return -1;
  auto left = escapeWait - (std::chrono::steady_clock::now() - pendingSince_);
  return std::max(0.0, std::chrono::duration<double>(left).count());
}

}  // namespace orva
