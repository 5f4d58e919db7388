#pragma once
// Archives a hostile uploader would make (tests/support/hostile_archives.py): members with paths,
// links, pipes and bombs, in a ZIP or an ARJ as the name's extension says.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/shell.h"

namespace orva::testing {

// members: the JSON list the script takes, for example R"([["link", "FILE_ID.DIZ", "/etc/hostname"]])".
inline bool craftArchive(const std::filesystem::path& archive, const std::string& members) {
  const std::string script = ORVANET_SOURCE_DIR "/tests/support/hostile_archives.py";
  const std::string command =
      "/usr/bin/python3 " + Shell::quoted(script) + " " + Shell::quoted(archive.string()) + " " + Shell::quoted(members);
  return std::system(command.c_str()) == 0;
}

}  // namespace orva::testing
