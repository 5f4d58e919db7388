#pragma once
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/sim/temp_directory.h"

namespace orva::fuzz {

// A scratch directory for the whole run, removed at its end.
inline Files& scratchFiles() {
  static TempDirectory directory;
  static Files files(directory.path());
  return files;
}

// The lines the board's line reader gives for a file holding these bytes.
inline std::vector<std::string> linesOf(const std::string& bytes) {
  Files& files = scratchFiles();
  // Removed and appended to rather than rewritten whole: no flush to the disk for every input.
  if (files.exists("FUZZ.TXT")) files.remove("FUZZ.TXT");
  files.append("FUZZ.TXT", bytes);
  return files.readLines("FUZZ.TXT");
}

}  // namespace orva::fuzz
