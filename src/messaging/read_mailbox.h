#pragma once

namespace orva {
struct Board;

// The letters of the current record number's mailbox one after another, with the EMAIL prompt
// after each; after the last the caller may clear the mailbox. Main menu "M" and the check after
// logon.
void readMailbox(Board& b);

}  // namespace orva
