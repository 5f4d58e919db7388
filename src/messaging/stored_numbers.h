#pragma once
#include <string>

#include "messaging/message_index.h"

namespace orva {
struct Board;

// What the message files say of the index: for each base, the highest number of a file in its
// directory under basesPrefix; 0 for a base with no message file, or with no directory at all.
MessageIndex highestStoredNumbers(Board& b, const std::string& basesPrefix);

}  // namespace orva
