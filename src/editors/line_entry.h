#pragma once

namespace orva {
struct Board;
struct EditSession;

// Numbered entry from line 1: sets the limit for the call, says it and takes lines until an empty
// one or a full buffer.
void startLineEntry(Board& b, EditSession& s);

// Entry after the last text line (the "C" command): a full buffer says "--- No More Room ---" again.
void resumeLineEntry(Board& b, EditSession& s);

}  // namespace orva
