#pragma once
#include <string>

namespace orva {

// The DOS command interpreter, played by /bin/sh: command texts built by the board are translated
// ("\" in paths to "/", "> NUL" to /dev/null) and the project's DOS-name shims come first on PATH.
class Shell {
 public:
  // Returns the exit status. Standard input and output are the process's own.
  int run(const std::string& dosCommand, const std::string& workingDirectory);
  // As run, with the given descriptors as standard input and output (the caller's line).
  int runWith(const std::string& dosCommand, const std::string& workingDirectory, int inputFd, int outputFd);
  static std::string translate(const std::string& dosCommand);
  static std::string shimDirectory();   // ORVANET_SHIMS, else the repository's shims/
  // DOS command names are case-blind: "dir" or "Copy" runs the shim "DIR" or "COPY" of shimDirectory.
  static std::string matchShimName(const std::string& command, const std::string& shimDirectory);
};

}  // namespace orva
