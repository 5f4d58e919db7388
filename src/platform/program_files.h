#pragma once
#include <string>

namespace orva {

// A file or directory that comes with the program: the installed one, found from where the running
// program is (fromProgram is relative to its directory), else the repository's (inSource, relative
// to the source tree) for a program run from its build tree.
std::string programFile(const std::string& fromProgram, const std::string& inSource);

// README.md: installed under share/doc/orvanet, or the repository's.
std::string readmeFile();

}  // namespace orva
