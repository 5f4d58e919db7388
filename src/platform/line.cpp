#include "platform/line.h"

#include "platform/shell.h"

namespace orva {

// No line: a program started from a local session talks to the local console.
int NullLine::runAttached(const std::string& shellCommand, const std::string& workingDirectory) {
  if (shell_) return shell_->run(shellCommand, workingDirectory);
  return Shell().run(shellCommand, workingDirectory);
}

}  // namespace orva
