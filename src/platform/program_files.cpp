/*
 * Locates shipped files through the running program's /proc link, falling back to a source
 * directory fixed at build time.
 */
#include "platform/program_files.h"

#include <filesystem>

namespace orva {

std::string programFile(const std::string& fromProgram, const std::string& inSource) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = (program.parent_path() / fromProgram).lexically_normal();
    // With an error code passed, a failed check does not throw but counts as absent, so the source
    // path is returned.
    if (std::filesystem::exists(installed, error)) return installed.string();
  }
  return std::string(ORVANET_SOURCE_DIR) + "/" + inSource;
}

std::string readmeFile() { return programFile(ORVANET_README_FROM_PROGRAM, "README.md"); }

}  // namespace orva
