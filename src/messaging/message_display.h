#pragma once
#include "messaging/read_step.h"

namespace orva {
struct Board;

// Opens the current message, raises the last-read position to it and shows it; the values the
// prompt needs (sender, subject, reference, replies) are kept in b.read. A missing number is skipped
// in the direction the reader moves.
ReadStep showMessage(Board& b);

}  // namespace orva
