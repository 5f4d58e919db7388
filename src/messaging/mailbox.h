#pragma once
#include <string>

namespace orva {
struct Board;

// Letter files are named by the record number in four digits and the letter number in three.
inline constexpr int lettersPerMailbox = 999;
inline constexpr int lastMailboxNumber = 9999;
inline constexpr int sysopMailbox = 0;   // feedback

// Whether record number r can have a mailbox at all: its number must fit the four-digit name.
bool hasMailbox(int recordNumber);
// mailDir "\" rrrr "." nnn, both zero-filled: the first letter for record 12 is MAIL\0012.001.
std::string letterFilePath(const std::string& mailDir, int recordNumber, int letterNumber);
// How many of the letters 1, 2, 3 ... of r exist before the first missing one (at most 999; 0 for a
// record without a mailbox).
int countLetters(Board& b, int recordNumber);
// Deletes every file of r's mailbox: every file in mailDir named r in four digits, with any extension.
void clearMailbox(Board& b, int recordNumber);

}  // namespace orva
