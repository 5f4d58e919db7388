#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/error_log.h"
#include "platform/linux/linux_console.h"
#include "platform/linux/real_clock.h"
#include "platform/platform.h"

namespace orva {

// The real machine: the terminal (or standard streams), the system clock, the files of the current
// directory, /bin/sh, and COM1-COM4 as ORVANET_COM1..4 name them (serial devices by default).
class LinuxPlatform : public Platform {
 public:
  LinuxPlatform();   // the process's own terminal or standard streams
  explicit LinuxPlatform(std::unique_ptr<LinuxConsole> console);

  Console& console() override { return *console_; }
  Clock& clock() override { return clock_; }
  Files& files() override { return files_; }
  Shell& shell() override { return shell_; }
  Line& line(int comPort) override;
  void waitForInput(double maxSeconds) override;
  bool inputMayBeWaiting() override;
  bool stopRequested() override;
  void flushOutput();   // the console's and every line's gathered output goes out
  void logError(std::string_view line) override { errors_.write(line); }

  // What ORVANET_COMn says COM port n is, or its default device.
  static std::string lineSetting(int comPort);

 private:
  std::unique_ptr<Line> makeLine(int comPort);
  std::vector<PollSource*> pollSources();

  ErrorLog errors_;   // first, so that it is gone last: held lines follow the terminal given back
  std::unique_ptr<LinuxConsole> console_;
  RealClock clock_;
  Files files_;
  Shell shell_;
  NullLine noLine_{&shell_};
  std::array<std::unique_ptr<Line>, 4> lines_;
  std::array<PollSource*, 4> lineSources_{};   // each line's, when it is one
  // The sources were last asked at these counts and found to need no look.
  bool settled_ = false;
  unsigned long settledArrivals_ = 0, settledChanges_ = 0;
  unsigned quickAnswers_ = 0;   // given since, from the counts alone
};

}  // namespace orva
