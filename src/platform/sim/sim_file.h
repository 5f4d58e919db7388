#pragma once
#include <string>
#include <vector>
#include "platform/files.h"

namespace orva {

// One file of a test's board directory, read byte for byte when asked (so it shows the file as it
// is at that moment). The name is a DOS path relative to the board's home, found whatever the case
// of its components; reading a missing file throws the DosError 53 the board would get.
class SimFile {
 public:
  SimFile(const std::string& boardDirectory, std::string name) : files_(boardDirectory), name_(std::move(name)) {}

  bool exists() const { return files_.exists(name_); }
  std::string bytes() const { return files_.readAll(name_); }
  std::vector<std::string> lines() const { return files_.readLines(name_); }   // line ends dropped
  std::string line(int number) const;        // 1-based; throws std::out_of_range past the end
  int lineCount() const { return static_cast<int>(lines().size()); }
  std::string hostPath() const { return files_.hostPath(name_); }

 private:
  Files files_;
  std::string name_;
};

}  // namespace orva
