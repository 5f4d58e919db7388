/*
 * Runs the program with the console's waiting keys, then the preset input, which serves one run;
 * shows its output afterwards and records the run.
 */
#include "platform/sim/sim_console.h"
#include "platform/sim/sim_null_line.h"

namespace orva {

int SimNullLine::runAttached(const std::string& shellCommand, const std::string& workingDirectory) {
  std::string input = console_.takeKeys() + attachedInput_;
  attachedInput_.clear();
  const ProgramRun run = runWithInput(shellCommand, workingDirectory, input);
  console_.write(run.output);
  attachedRuns_.push_back({shellCommand, workingDirectory, input, run.status});
  return run.status;
}

}  // namespace orva
