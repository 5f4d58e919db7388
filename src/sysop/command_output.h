#pragma once
#include <string>

namespace orva {
struct Board;

// The scratch file a command's output goes to; it is deleted once shown.
inline constexpr const char* commandOutputFile = "TEMP";

// Runs a DOS command with its output into TEMP, shows TEMP and deletes it. The local screen's cursor
// goes up a line and is kept while the command runs, so what it writes past the redirection lands
// where the prompt was.
void showCommandOutput(Board& b, const std::string& command);

}  // namespace orva
