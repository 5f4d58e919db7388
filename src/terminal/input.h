#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orva {
struct Board;

// How a line echoes and shapes what is typed. The values are the modes' old numbers.
enum class InputMode {
  normal = 0,
  masked = 1,                 // every character echoed as "_"
  maskedAfterSemicolon = 2,   // name;password typed in one line
  telephone = 3,              // "-" after the third character
  fileName = 4,               // DOS 8.3 rules, upper case
};

// The characters a line refuses (forbidden_chars.h), by the old set numbers.
enum class ForbiddenSet {
  none = 0,
  names = 1,       // DOS file-name and shell-special characters: names, descriptions, subjects
  words = 2,       // also the blank and "#": one word, a file name, a number, a password
  menuNames = 3,   // also ".": the names of the text and door menus, which never carry an extension
};

// The options of one line input; the next line starts without them.
struct LineOptions {
  bool upperCase = false;
  bool singleKey = false;
  InputMode inputMode = InputMode::normal;
  ForbiddenSet forbiddenSet = ForbiddenSet::none;
  bool quoteToApostrophe = false;
  int maxLength = 0;
  bool capitaliseFirst = false;
  // Shown as the start of the line, as if typed, and kept only as far as typing could have put it
  // there: an editable default, which ENTER takes and the first letter typed replaces. It takes the
  // place of a word the last line's wrap carried.
  std::string pretyped = {};
  // The pretyped text is the line's own from before a chat broke in: typing goes on after it.
  bool pretypedContinues = false;
};

struct TypedLine {
  std::string text;
  // Ended as a line does (ENTER, Ctrl-C, the word wrap, a single key), not by a sysop key that left
  // it early (after F1 the chat has run meanwhile).
  bool finished = false;
};

TypedLine inputLine(Board& b, LineOptions options = {});
// One key, in upper case; empty when a sysop key left it early.
std::string inputKey(Board& b);
// The key of a menu's prompt: inputKey's, '\0' for ENTER or a sysop key that left early. A chat the
// sysop asked for with F1 at a one-key prompt (this one, or one before it that left the chat pending)
// runs instead, and there is no key: the menu prompts again.
std::optional<char> menuKey(Board& b);
// The chat F1 left pending at a one-key prompt; false when none was.
bool runPendingChat(Board& b);

enum class Answer { no, yes, abort };
// Waits for Y, N or A; ENTER gives onEnter.
Answer askYesNo(Board& b, Answer onEnter);
void checkLine(Board& b);
// Drops the keys waiting on the local keyboard and what the caller typed ahead of the board's last
// output, before a prompt waits for its answer.
void flushInput(Board& b);
// Drops the local keys and everything the line has received: the modem's chatter around its commands.
void flushAllInput(Board& b);
void checkCarrier(Board& b);
void eraseInput(Board& b);
bool checkNumeric(std::string_view text);   // true unless the text is digits only
void capitaliseWords(std::string& text);
void chat(Board& b);
// singleKeyPrompt: F1 at a one-key prompt leaves the chat to the menu waiting for that key.
void sysopKey(Board& b, int scanCode, bool singleKeyPrompt = false);
void invalidCommand(Board& b);
void accessDenied(Board& b);

}  // namespace orva
