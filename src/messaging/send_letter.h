#pragma once
#include <string>

namespace orva {
struct Board;

// The send dialogue: a letter to a user found by (a prefix of) the name, or feedback when the
// recipient is sysopName. An empty recipient preset asks for one.
void sendLetter(Board& b, const std::string& recipientPreset);
// Feedback: a letter to the sysop's mailbox (main menu "F", the logoff's comments).
void sendFeedback(Board& b);

// A private reply to a message or a letter: its sender, its subject (offered), and its file, which the
// line editor's "O" shows.
struct LetterReply {
  std::string sender;
  std::string subject;
  std::string answeredFile;
};
void replyByLetter(Board& b, const LetterReply& reply);

}  // namespace orva
