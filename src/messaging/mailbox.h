#pragma once
#include <string>

#include "records/letter.h"

namespace orva {
struct Board;

// How many of the letters 1, 2, 3 ... of r exist before the first missing one (at most 999; 0 for a
// record without a mailbox).
int countLetters(Board& b, int recordNumber);
// Deletes every file of r's mailbox: every file in mailDir named r in four digits, with any extension.
void clearMailbox(Board& b, int recordNumber);

}  // namespace orva
