#pragma once
#include <string>

namespace orva {

// A fresh directory for one test's board, removed with everything in it afterwards (kept when the
// environment sets ORVANET_KEEP_TEST_DIRS, to look at what a failing test left behind).
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::string& path() const { return path_; }
  // Copies a template directory's contents in: a path relative to the source tree or absolute.
  void copyFrom(const std::string& templateDirectory);

 private:
  std::string path_;
};

}  // namespace orva
