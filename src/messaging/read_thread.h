#pragma once

namespace orva {
struct Board;

// "T": the replies of the message shown (b.read.replies), one file after another as stored, then the
// offer to add one more.
void readThread(Board& b);

}  // namespace orva
