#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// What of a line someone else supplied may reach a caller's terminal. The sysop's display files go
// out as they are; these are for text that came from a caller.

// A line of uploaded text (a FILE_ID.DIZ): its colours and cursor moves stay, as ANSI art needs them;
// every other escape sequence (titles and clipboard writes, status requests the terminal would answer,
// key redefinitions, resets) and every control character but the tab go, and with Ctrl-X the start
// of a ZMODEM header, which sets off a download in terminals that watch for one.
std::string suppliedArtLine(std::string_view line);

// A line as typing lets text in: without a single control character.
std::string typedLine(std::string_view line);
// The lines of a stored text that callers type (a message, a letter), read back as typing let them in,
// whatever else may have written the file.
void keepAsTyped(std::vector<std::string>& lines);

}  // namespace orva
