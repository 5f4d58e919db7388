#pragma once
#include <string>
#include <vector>

namespace orva {
struct Board;

// The longest line the load command keeps.
inline constexpr std::size_t loadedLineLength = 75;

// A file's lines as the load command keeps them: at most 250, each cut to its first 75 characters, an
// empty one kept as a single blank so the text goes on past it.
std::vector<std::string> loadLines(const std::vector<std::string>& lines);

// The two lines of the date header: 25 blanks, "MM-DD-YY - HH:MM", then 25 blanks and a rule as long
// as that text. The date is in characters 26 to 33, where the logon reads a bulletin's date.
std::vector<std::string> dateHeader(const std::string& date, const std::string& time);

// "L": a file into the line editor's prompt, saved again unless abandoned there.
void loadFileIntoEditor(Board& b);
// "R": a file shown as a text file.
void readFileCommand(Board& b);
// "W": a new text composed and saved under the name typed.
void writeFileCommand(Board& b);
// The text into the named file, a date header first when the sysop wants one.
void saveEditBuffer(Board& b, const std::string& name, const std::vector<std::string>& text);

}  // namespace orva
