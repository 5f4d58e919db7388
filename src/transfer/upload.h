#pragma once
#include <string_view>

namespace orva {
struct Board;

// A DOS name that can be neither a path nor more than one word of a command: at most 8 characters,
// then at most one "." and 3 more, none of them a blank, a control character or a forbidden one.
bool isShortFileName(std::string_view name);

// "U": the caller sends a file into the current section. Only a file that arrived whole is
// catalogued, logged and counted; anything else is removed and the attempt's time given back.
void uploadFile(Board& b);

}  // namespace orva
