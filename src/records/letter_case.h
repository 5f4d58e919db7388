#pragma once
#include <string>

namespace orva {

// The text with its ASCII letters in upper case; names, commands and file names compare this way.
std::string upperCased(std::string text);

}  // namespace orva
