#pragma once
#include "board/transfer_state.h"

namespace orva {
struct Board;

inline constexpr std::size_t batchQueueLimit = 9;
inline constexpr const char* batchListFile = "BATCH.LST";

// "S" at the DL Command prompt: the file joins the queue and its totals, unless 9 are waiting.
void queueFile(Board& b, const QueuedFile& file);
// Removes every entry and clears both totals.
void emptyQueue(Board& b);

}  // namespace orva
