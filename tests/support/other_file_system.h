#pragma once
// A scratch directory on another file system than the test's board directory (in /dev/shm, a tmpfs
// on Linux), for renames that must cross a mount; removed with its contents afterwards. path() is
// empty when the machine has no such file system: tests then skip.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace orva::testing {

class OtherFileSystemDirectory {
 public:
  explicit OtherFileSystemDirectory(const std::string& boardDirectory) {
    struct stat board {}, shm {};
    if (::stat(boardDirectory.c_str(), &board) != 0 || ::stat("/dev/shm", &shm) != 0) return;
    if (board.st_dev == shm.st_dev) return;
    std::string pattern = "/dev/shm/orvanet-test-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~OtherFileSystemDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  OtherFileSystemDirectory(const OtherFileSystemDirectory&) = delete;
  OtherFileSystemDirectory& operator=(const OtherFileSystemDirectory&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace orva::testing
