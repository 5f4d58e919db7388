#pragma once
#include <string>
#include <vector>
#include "platform/line.h"
#include "platform/sim/attached_program.h"

namespace orva {
class SimConsole;

// COM port 0 in a test: no modem, and a program started from a local session talks to the local
// console: it reads the keys waiting there (then the given input) and its output goes to the screen.
class SimNullLine : public NullLine {
 public:
  explicit SimNullLine(SimConsole& console) : console_(console) {}

  int runAttached(const std::string& shellCommand, const std::string& workingDirectory) override;
  void setAttachedInput(std::string bytes) { attachedInput_ = std::move(bytes); }
  const std::vector<AttachedRun>& attachedRuns() const { return attachedRuns_; }

 private:
  SimConsole& console_;
  std::string attachedInput_;
  std::vector<AttachedRun> attachedRuns_;
};

}  // namespace orva
