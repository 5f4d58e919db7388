#pragma once
#include <string>

namespace orva {

struct ProgramRun {
  int status = 0;        // the exit status; 128 + the signal number when a signal ended it
  std::string output;    // everything written to standard output
};

// A door or driver run, as tests look back at it.
struct AttachedRun {
  std::string command, workingDirectory, input;
  int status;
};

// Runs a DOS command through the Shell with the given bytes as its standard input (then end of
// input) and its standard output collected; standard error stays the test's own. Both go through
// unnamed temporary files, so no amount of either can block the program or the test.
ProgramRun runWithInput(const std::string& dosCommand, const std::string& workingDirectory, const std::string& input);

}  // namespace orva
