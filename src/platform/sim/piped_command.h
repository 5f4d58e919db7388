#pragma once
#include <string>

namespace orva {

struct PipedResult {
  int status = 0;        // the exit status; 128 + the signal number when a signal ended it
  std::string output;    // everything written to standard output
};

// Runs a /bin/sh command in a directory with the given bytes as its standard input (then end of
// input) and its standard output collected; standard error stays the test's own. The project's
// DOS-name shims come first on PATH, as for the board's own commands.
PipedResult runPiped(const std::string& shCommand, const std::string& workingDirectory, const std::string& input);

}  // namespace orva
