#pragma once
#include <termios.h>

namespace orva {

// Raw mode on the terminal, with the sysop's own mode put back however the process ends: normal
// exit, an exception nobody caught, or a terminating signal.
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

}  // namespace orva
