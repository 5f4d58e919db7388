#pragma once
#include <termios.h>

namespace orva {

// Raw mode on the terminal, with the sysop's own mode put back however the process ends: normal
// exit, an exception nobody caught, SIGQUIT, or a second stop signal (stop_signals.h).
class TerminalMode {
 public:
  explicit TerminalMode(int fd);   // enters raw mode and clears the screen
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  void suspend();   // the sysop's own mode while another program has the terminal
  void resume();

 private:
  int fd_;
  termios raw_{};
};

// The sysop's own mode back now, for a process about to die by a signal. Async-signal-safe; does
// nothing when no raw mode is in force.
void restoreTerminalAtOnce();

}  // namespace orva
