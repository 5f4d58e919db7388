#pragma once
#include <string>

#include "records/message_file.h"

namespace orva {
struct Board;

// Creates the file, replacing any of that name. A file that cannot be created goes to the error trap,
// and its failed write with it (back to the main menu); false if the trap lets the board go on.
bool writeMessageFile(Board& b, int base, int number, const MessageFile& message);
// "#" + reply + " " at the end of the parent's file; nothing when the parent is gone.
void addReplyToParent(Board& b, const std::string& parentPath, int reply);

}  // namespace orva
