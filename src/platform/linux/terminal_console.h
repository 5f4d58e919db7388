#pragma once
#include <chrono>

#include "platform/linux/arrival_signal.h"
#include "platform/linux/key_decoder.h"
#include "platform/linux/linux_console.h"
#include "platform/linux/screen_painter.h"
#include "platform/linux/terminal_mode.h"

namespace orva {

// The sysop's terminal: keys decoded from xterm sequences into PC keys, the board's output kept in
// the screen grid and painted onto the terminal once a batch of it has gathered or the board waits.
class TerminalConsole : public LinuxConsole {
 public:
  TerminalConsole(int inputFd, int outputFd);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  int readKey() override;
  void write(std::string_view bytes) override;
  void beep() override;
  ScreenGrid& screen() override { return grid_; }
  void showCursor(bool visible) override;

  void addPollDescriptors(std::vector<pollfd>& fds) override;
  void pollDone(const std::vector<pollfd>& fds) override;
  double secondsToNextDeadline() override;
  bool hasBufferedInput() override { return decoder_.hasKey(); }
  bool needsLook() override { return decoder_.hasKey() || decoder_.hasPending() || (!eof_ && arrivals_.worthLooking()); }
  void flushOutput() override;

  void programStarting() override;
  void programEnded() override;   // whatever the program drew is painted over with the board's screen

 private:
  void readAvailable();
  void takeIn();
  void takeSome();
  void settleLoneEscape();

  void repaintAll();

  int in_, out_;
  TerminalMode mode_;
  ArrivalWatch arrivals_;
  std::size_t unpainted_ = 0;   // bytes fed to the grid since the terminal was last painted
  int resized_ = -1;   // signalfd of SIGWINCH: a resized window is painted afresh
  bool eof_ = false;
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point pendingSince_{};
  ScreenGrid grid_;
  ScreenPainter painter_;
  int bellsRung_ = 0;
  bool cursorVisible_ = false;
};

}  // namespace orva
