#pragma once
#include <string_view>

namespace orva {
struct Board;

// Whether the shell refuses a command line: its first three characters (after leading blanks, which
// DOS skips too), in upper case, found anywhere in the table of commands that change directories,
// delete, rename or touch the disk's structure. One or two letters are refused wherever they occur.
bool refusedShellCommand(std::string_view line);

// "S": DOS commands typed one after another, each with its output shown, until EXIT or an empty line.
void pseudoShell(Board& b);

}  // namespace orva
