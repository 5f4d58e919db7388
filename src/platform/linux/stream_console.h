#pragma once
#include <deque>
#include <string>

#include "platform/linux/arrival_signal.h"
#include "platform/linux/linux_console.h"

namespace orva {

// The console when there is no terminal (a service, a test feeding a pipe): keys are the input bytes
// as they come, a lone LF counting as ENTER so that piped lines work; the screen bytes go out as the
// board wrote them, gathered into batches. At the end of input there are simply no more keys.
class StreamConsole : public LinuxConsole {
 public:
  StreamConsole(int inputFd, int outputFd);
  ~StreamConsole() override;
  StreamConsole(const StreamConsole&) = delete;
  StreamConsole& operator=(const StreamConsole&) = delete;

  int readKey() override;
  void write(std::string_view bytes) override;
  void beep() override;
  ScreenGrid& screen() override { return grid_; }

  void addPollDescriptors(std::vector<pollfd>& fds) override;
  void pollDone(const std::vector<pollfd>& fds) override;
  bool hasBufferedInput() override { return !keys_.empty(); }
  bool needsLook() override { return !keys_.empty() || (!eof_ && arrivals_.worthLooking()); }
  void flushOutput() override;

  // A program shares the streams as they are.
  void programStarting() override { flushOutput(); }
  void programEnded() override {}

  bool endOfInput() const { return eof_; }

 private:
  void readAvailable();
  void takeIn();
  void takeSome();

  int in_, out_;
  ArrivalWatch arrivals_;
  std::string unsent_;
  bool eof_ = false;
  bool lastWasCr_ = false;
  std::deque<int> keys_;
  ScreenGrid grid_;
};

}  // namespace orva
