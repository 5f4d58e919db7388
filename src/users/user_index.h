#pragma once
#include <string>

namespace orva {
class Files;
struct Board;

// USERFILE.KEY: 30-byte key records sorted by upper-cased name.
int findUserByName(Board& b, const std::string& name);   // record number, or 0
// Rebuilds USERFILE.KEY from USERFILE.DAT (the sort step run when SORTUF.FLG exists at start).
void rebuildUserIndex(Files& files);

}  // namespace orva
