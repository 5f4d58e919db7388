#include "platform/sim/temp_directory.h"
#include <stdlib.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace orva {

namespace fs = std::filesystem;

TempDirectory::TempDirectory() {
  std::string pattern = (fs::temp_directory_path() / "orvanet-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create a directory like " + pattern);
  path_ = name.data();
}

TempDirectory::~TempDirectory() {
  if (std::getenv("ORVANET_KEEP_TEST_DIRS")) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempDirectory::copyFrom(const std::string& templateDirectory) {
  fs::path from = templateDirectory;
  if (from.is_relative()) from = fs::path(ORVANET_SOURCE_DIR) / from;
  if (!fs::is_directory(from)) throw std::runtime_error("no board template directory " + from.string());
  // The library's copy gives up when a signal interrupts it (a fuzzer's watchdog timer rings every
  // second); the copy overwrites what it already did, so it simply starts again.
  for (;;) {
    try {
      fs::copy(from, path_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      return;
    } catch (const fs::filesystem_error& e) {
      if (e.code() != std::errc::interrupted) throw;
    }
  }
}

}  // namespace orva
