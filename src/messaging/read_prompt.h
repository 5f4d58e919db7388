#pragma once
#include "messaging/read_step.h"

namespace orva {
struct Board;

// MESSAGE READ: one key about the message just shown.
ReadStep readPrompt(Board& b);
// "N" (or ENTER): back from a referenced message to where the reading left off, else the next one.
ReadStep nextMessage(Board& b);

}  // namespace orva
