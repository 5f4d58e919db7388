#pragma once

namespace orva {
struct Board;

// "V" (sysop): the message shown goes to another base under that base's next number.
void moveDialogue(Board& b);

}  // namespace orva
