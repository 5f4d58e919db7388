#pragma once

namespace orva {
struct Board;

// The sysop's editor of USERFILE.DAT: browse by number, find by name, add, edit and delete accounts.
// Entered with no record selected; returns to the sysop menu on "M" or "Q".
void userFileEditor(Board& b);

}  // namespace orva
