#pragma once

namespace orva {
struct Board;

// "K": colour on or off for the rest of the call.
void toggleColour(Board& b);
// "*": page pausing on or off.
void toggleAutoPause(Board& b);
// "P": a new password, stored as its hash and written to the user file at logoff.
void changePassword(Board& b);

}  // namespace orva
