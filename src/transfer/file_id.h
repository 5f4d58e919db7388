#pragma once
#include <string>

namespace orva {
struct Board;

// The DOS command that takes FILE_ID.DIZ out of a catalogued archive: "ARJ x " for an .ARJ file
// name, "PKUNZIP " for every other.
std::string fileIdCommand(const std::string& directory, const std::string& fileName);

// The archive's FILE_ID.DIZ, when it has one, shown on the file page. The archiver extracts it into
// a directory of this look alone, gone again however the look ends, so a description shown is
// always the one of the file asked for. Only a regular file counts, and only its first 64 KB; what
// the uploader put in it reaches the caller with its colours and cursor moves and nothing else.
void showFileId(Board& b, const std::string& directory, const std::string& fileName);

}  // namespace orva
