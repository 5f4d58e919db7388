#include "platform/linux/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>

#include "platform/dos_error.h"

namespace orva {

namespace {

// No alternate screen: what the board showed last (a message it ended with) stays on the terminal,
// as a DOS program's screen did, with the sysop's prompt below it.
constexpr char enterScreen[] = "\x1b[0m\x1b[2J";
constexpr char leaveScreen[] = "\x1b[0m\x1b[r\x1b[?7h\x1b[?25h\x1b[25;1H\r\n";

// Signal handlers and atexit cannot be given an object, so the mode to restore lives here: the one
// piece of process-wide state the console needs.
struct Saved {
  int fd = -1;
  termios mode{};
  volatile sig_atomic_t active = 0;
} saved;

std::terminate_handler previousTerminate = nullptr;

// Async-signal-safe: write and tcsetattr only.
void restore() {
  if (!saved.active) return;
  saved.active = 0;
  [[maybe_unused]] ssize_t ignored = ::write(saved.fd, leaveScreen, sizeof leaveScreen - 1);
  ::tcsetattr(saved.fd, TCSANOW, &saved.mode);
}

void restoreAndDie(int sig) {
  restore();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void restoreAndTerminate() {
  restore();
  if (previousTerminate) previousTerminate();
  std::abort();
}

void installOnce() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(restore);
  previousTerminate = std::set_terminate(restoreAndTerminate);
  struct sigaction action {};
  action.sa_handler = restoreAndDie;
  sigemptyset(&action.sa_mask);
  // The stop signals (SIGTERM, SIGHUP, SIGINT) end the call first; their handler is the board's.
  struct sigaction current {};
  ::sigaction(SIGQUIT, nullptr, &current);
  // A signal the board was started to ignore (nohup, a service manager) stays ignored.
  if (current.sa_handler != SIG_IGN) ::sigaction(SIGQUIT, &action, nullptr);
}

}  // namespace

void restoreTerminalAtOnce() { restore(); }

TerminalMode::TerminalMode(int fd) : fd_(fd) {
  termios mode{};
  if (::tcgetattr(fd, &mode) != 0) throw DosError(dosErrors::deviceIo, "console is not a terminal");
  installOnce();
  saved.fd = fd;
  saved.mode = mode;
  saved.active = 1;
  ::cfmakeraw(&mode);  // ^C, ^S, ^Q and ^Z are keys for the board, not signals or flow control
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  ::tcsetattr(fd, TCSANOW, &mode);
  raw_ = mode;
  [[maybe_unused]] ssize_t ignored = ::write(fd, enterScreen, sizeof enterScreen - 1);
}

TerminalMode::~TerminalMode() { restore(); }

void TerminalMode::suspend() {
  if (saved.active) ::tcsetattr(fd_, TCSANOW, &saved.mode);
}

void TerminalMode::resume() {
  if (saved.active) ::tcsetattr(fd_, TCSANOW, &raw_);
}

}  // namespace orva
