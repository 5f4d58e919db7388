#pragma once
#include <string>

#include "terminal/input.h"

namespace orva {
struct Board;

// The label (CR LF and green first), then a file name, offered pre-typed unless offered is empty.
// Empty when the sysop gave none: an empty line, a line a sysop key broke off, or one that begins
// with a blank or a control character (Ctrl-C among them), which names no file.
std::string askFileName(Board& b, const std::string& label, const std::string& offered, LineOptions options = {});

}  // namespace orva
