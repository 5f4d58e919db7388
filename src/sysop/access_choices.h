#pragma once

namespace orva {
struct Board;

// The "?" answer of the editor's line 9: the message bases, then the privilege digits 1 to 9 with their
// names.
void listMessageAccessChoices(Board& b);

}  // namespace orva
