#pragma once
#include <optional>
#include <string>
#include "messaging/message_file.h"

namespace orva {
struct Board;

// Stores a new message in base k: a number from the index, the file, the reply recorded in its parent
// (when parentPath names one) and the prune of the number that leaves the retention window. Returns
// the number, or 0 when the base had none left to give (the caller has been told).
int saveNewMessage(Board& b, int base, const MessageFile& message, const std::string& parentPath = "");

// Deletes message n - messagesKept of base k, if it is there.
void pruneExpiredMessage(Board& b, int base, int newNumber);
// Removes one message file; the index and any parent's reply list keep its number.
void deleteMessageFile(Board& b, const std::string& path);

// Moves a message to base t under the next number there, through the index at homeDir and the
// directories under messageDirPrefix. Nothing when the index cannot be opened or the target base is
// full; otherwise the new number, also when the rename failed (the file then stays where it was).
std::optional<int> moveMessage(Board& b, const std::string& path, int targetBase);

}  // namespace orva
