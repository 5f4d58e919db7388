#pragma once
#include <string>
#include <vector>

namespace orva {

// Letter files are named by the record number in four digits and the letter number in three.
inline constexpr int lettersPerMailbox = 999;
inline constexpr int lastMailboxNumber = 9999;
inline constexpr int sysopMailbox = 0;   // feedback

// Whether record number r can have a mailbox at all: its number must fit the four-digit name.
bool hasMailbox(int recordNumber);
// mailDir "\" rrrr "." nnn, both zero-filled: the first letter for record 12 is MAIL\0012.001.
std::string letterFilePath(const std::string& mailDir, int recordNumber, int letterNumber);

// One letter of a mailbox, as its file holds it.
struct Letter {
  std::string to;          // the recipient's full name, or sysopName for feedback
  std::string from;
  std::string subject;
  std::string date;        // MM-DD-YY
  std::string time;        // HH:MM
  std::vector<std::string> body;
  std::string signature;   // the sender's name " from " city ", " state
};

// The letter's CR LF lines: the four header lines, a blank line, the body, a blank line and the
// signature. No colour sequences, no reply list.
std::string formatLetter(const Letter& letter);
// The lines of a letter file back into its parts (line ends dropped, as Files::readLines gives
// them). The header is taken by position, so a body line that happens to begin "Subj: " is body;
// missing lines read as empty texts.
Letter parseLetter(const std::vector<std::string>& lines);

}  // namespace orva
