#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/files.h"
#include "platform/line.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_console.h"
#include "platform/sim/sim_line.h"
#include "platform/sim/sim_null_line.h"
#include "platform/sim/sim_script.h"
#include "platform/sim/sim_stop.h"

namespace orva {

// The machine as a test sees it: a virtual clock, a scripted console and line with a fake modem,
// the real Files on the board's directory and the real Shell. Nothing in it sleeps for real:
// waiting jumps virtual time to the next scripted event. Every COM port above 0 is the one SimLine.
class SimPlatform : public Platform {
 public:
  explicit SimPlatform(std::string boardDirectory, DateTime start = SimClock::defaultStart);
  SimPlatform(const SimPlatform&) = delete;
  SimPlatform& operator=(const SimPlatform&) = delete;

  Console& console() override { return console_; }
  Clock& clock() override { return clock_; }
  Files& files() override { return files_; }
  Shell& shell() override { return shell_; }
  Line& line(int comPort) override;
  // Returns at once when input is waiting or a scripted step has just run; otherwise moves virtual
  // time to the next scheduled event or by maxSeconds, whichever comes first.
  void waitForInput(double maxSeconds) override;
  // Throws SimStop (passesDone) when the pass after the last one to run starts.
  void passStarting() override;
  void logError(std::string_view line) override { errorLog_.emplace_back(line); }
  const std::vector<std::string>& errorLog() const { return errorLog_; }
  bool stopRequested() override { return stopRequested_; }
  void requestStop() { stopRequested_ = true; }   // as a stop signal does on the real machine

  SimClock& simClock() { return clock_; }
  SimConsole& simConsole() { return console_; }
  SimLine& simLine() { return line_; }
  SimNullLine& nullLine() { return nullLine_; }
  SimScript& script() { return script_; }
  const SimClock& simClock() const { return clock_; }
  const SimConsole& simConsole() const { return console_; }
  const SimLine& simLine() const { return line_; }
  const SimScript& script() const { return script_; }
  const std::string& boardDirectory() const { return directory_; }

  // The scripted steps also run right after each write of the board: a caller who answers a question
  // the instant its last byte arrives, before the board has done anything else.
  void answerInstantly() { line_.setAfterWrite([this] { script_.poll(); }); }
  void setPassesToRun(int passes) { passesToRun_ = passes; }   // 1 by default: one call, then stop
  int passesStarted() const { return passesStarted_; }
  int lastComPortAsked() const { return lastComPort_; }
  bool inputWaiting() const;

 private:
  std::string directory_;
  SimClock clock_;
  SimConsole console_{clock_};
  SimLine line_{clock_};
  SimNullLine nullLine_{console_};
  Files files_;
  Shell shell_;
  SimScript script_{console_, line_};
  int passesToRun_ = 1;
  int passesStarted_ = 0;
  int lastComPort_ = 0;
  std::vector<std::string> errorLog_;
  bool stopRequested_ = false;
};

}  // namespace orva
