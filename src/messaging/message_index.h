#pragma once
#include <optional>
#include <string>

#include "records/message_index.h"

namespace orva {
struct Board;

// INDEX.MSB in the current directory. One that is missing or cannot be trusted is rebuilt from the
// message files under .\MSGS and written back; nothing when the file could not be read or written
// (the error trap has acted on it).
std::optional<MessageIndex> readMessageIndex(Board& b);
bool writeMessageIndex(Board& b, const MessageIndex& index);

// The same file at another path, with its bases under basesPrefix (the move reaches both through the
// configuration): nothing when it is missing; one that cannot be trusted is rebuilt as above.
std::optional<MessageIndex> readMessageIndexAt(Board& b, const std::string& path, const std::string& basesPrefix);
bool writeMessageIndexAt(Board& b, const std::string& path, const MessageIndex& index);

// A base whose numbers are used up takes no more messages: the caller is told, and false returned.
// (Posting asks before the caller composes, so that no text is typed for nothing.)
bool messageBaseHasRoom(Board& b, const MessageIndex& index, int base);
bool messageBaseHasRoom(Board& b, int base);
// Advances base k's entry and returns it as the new number; 0 when the base has no room.
int nextMessageNumber(Board& b, MessageIndex& index, int base);

// Hands out the next number of base k and records it in the index; 0 when none can be handed out.
// A number whose file is there already (an index older than its base) is passed over, never written
// over.
int allocateMessageNumber(Board& b, int base);

}  // namespace orva
