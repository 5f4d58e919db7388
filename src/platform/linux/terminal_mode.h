#pragma once

namespace orva {

// Raw mode on the terminal, with the sysop's own mode put back however the process ends: normal
// exit, an exception nobody caught, or a terminating signal.
class TerminalMode {
 public:
  explicit TerminalMode(int fd);   // enters raw mode and the alternate screen
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;
};

}  // namespace orva
