#pragma once
#include <optional>
#include <string>
#include <vector>

namespace orva {

// What an argument beginning with "--" asks of the program before the DOS command line is looked at:
// the text to print (on standard output, or standard error for a mistake) and the exit status.
struct OptionAnswer {
  std::string text;
  bool mistake = false;
  int status = 0;
};

// --help and --version are answered, any other "--" argument is a mistake (status 2); nothing when
// there is none and the board runs. readme is where README.md is, for the usage text.
std::optional<OptionAnswer> programOption(const std::vector<std::string>& arguments, const std::string& readme);

}  // namespace orva
