#pragma once
#include <string>

namespace orva {
struct Board;
struct EditBuffer;

// Line n of the buffer; every position outside 1 to 250 reads as empty.
const std::string& lineAt(const EditBuffer& buffer, int n);
// How many lines the text has: the lines before the first empty one.
int textLineCount(const EditBuffer& buffer);
// The buffer holds as many lines as the editor accepts.
bool bufferFull(const Board& b, const EditBuffer& buffer);

// "1  : ", "12 : ", "250: ": a line number as the entry, insert and list prompts show it.
std::string lineLabel(int n);

// Reads a line of free text for the buffer. The input service wraps at 69 characters and pre-types
// the unfinished word into the next input; lastLine says no next input follows, so the line stops at
// 68 characters instead of carrying a word nobody would see again. A chat started by the sysop in the
// middle gives the line back with what was typed so far pre-typed, under the label printed again.
std::string readEditorLine(Board& b, const std::string& label, bool lastLine);

// The line number prompts of D, E, I, L and R: at most 3 characters. The number of a line that holds
// text, or 0 for anything else (the command then ends without a word). preset is pre-typed, and an
// empty entry takes it.
int readLineNumber(Board& b, const EditBuffer& buffer, const std::string& preset = "");

}  // namespace orva
