#pragma once
#include <string>

#include "records/user_index.h"

namespace orva {
class Files;
struct Board;

// The record number, or 0. A probed key record that cannot be read has the index rebuilt (and the
// repair logged) before the search is made again in the new one.
int findUserByName(Board& b, const std::string& name);
// Rebuilds USERFILE.KEY from USERFILE.DAT and takes away the sort request flag.
void rebuildUserIndex(Files& files);
// The sort step at start: the rebuild the sort request flag asks for, or the one a USERFILE.KEY that
// cannot be read needs, which is logged; an index whose lag behind the user file the flag alone
// explains is left as it is.
void sortUserFileAtStart(Board& b);

}  // namespace orva
