#pragma once
#include <deque>

#include "platform/linux/linux_console.h"

namespace orva {

// The console when there is no terminal (a service, a test feeding a pipe): keys are the input bytes
// as they come, a lone LF counting as ENTER so that piped lines work; the screen bytes go out as the
// board wrote them. At the end of input there are simply no more keys.
class StreamConsole : public LinuxConsole {
 public:
  StreamConsole(int inputFd, int outputFd) : in_(inputFd), out_(outputFd) {}

  int readKey() override;
  void write(std::string_view bytes) override;
  void beep() override;
  ScreenGrid& screen() override { return grid_; }

  void addPollDescriptors(std::vector<pollfd>& fds) override;
  void pollDone(const std::vector<pollfd>& fds) override;
  bool hasBufferedInput() override { return !keys_.empty(); }

  // A program shares the streams as they are.
  void programStarting() override {}
  void programEnded() override {}

  bool endOfInput() const { return eof_; }

 private:
  void readAvailable();

  int in_, out_;
  bool eof_ = false;
  bool lastWasCr_ = false;
  std::deque<int> keys_;
  ScreenGrid grid_;
};

}  // namespace orva
