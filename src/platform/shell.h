#pragma once
#include <string>

namespace orva {

// The DOS command interpreter, played by /bin/sh: command texts built by the board are translated
// ("\" in paths to "/", "> NUL" to /dev/null) and the project's DOS-name shims come first on PATH.
class Shell {
 public:
  // Returns the exit status. Standard input and output are the process's own.
  int run(const std::string& dosCommand, const std::string& workingDirectory);
  static std::string translate(const std::string& dosCommand);
  static std::string shimDirectory();
};

}  // namespace orva
