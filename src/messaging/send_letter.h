#pragma once
#include <string>

namespace orva {
struct Board;

// The send dialogue: a letter to a user found by (a prefix of) the name, or feedback when the
// recipient is sysopName. An empty recipient preset asks for one; in reply mode the preset is the
// sender being answered and subjectPreset the subject offered. The reply context "O" shows is set
// in b.edit by the caller before a reply.
void sendLetter(Board& b, const std::string& recipientPreset, bool replyMode, const std::string& subjectPreset);
// Feedback: a letter to the sysop's mailbox (main menu "F", the logoff's comments).
void sendFeedback(Board& b);

}  // namespace orva
