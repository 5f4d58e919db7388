#pragma once

namespace orva {
struct Board;

// The reader in the way b.read's switches ask for (new only, all bases, continuous; forward reading
// from a number when newOnly is off). Returns true to go back to the message menu, false to leave
// for the main menu.
bool readMessages(Board& b);

}  // namespace orva
