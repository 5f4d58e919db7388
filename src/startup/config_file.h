#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>
#include "startup/config.h"

namespace orva {
struct Board;

// Trims the blanks around a text and turns every run of blanks inside it into one.
std::string normaliseSpaces(std::string_view text);
// The value of a configuration entry: the text after the first "=" (all of it without one), normalised.
std::string configValue(std::string_view text);

// ORVACFG.DAT's text turned into the seven blocks and the derived values that depend on the file
// alone. A malformed file gives one line of text naming the block and entry instead.
using ConfigParse = std::variant<Config, std::string>;
ConfigParse parseConfiguration(std::string_view fileText);

// Reads ORVACFG.DAT at start and sets what the board derives from it. A missing or malformed file
// ends the board (ExitBoard with a non-zero status) after saying why on the local screen.
void loadConfiguration(Board& b);

// Every text field of a sequential file, read as ORVACFG.DAT's blocks 2 to 7 are read.
std::vector<std::string> readTextFields(std::string_view text);

}  // namespace orva
