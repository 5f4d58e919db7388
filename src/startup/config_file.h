#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>
#include "board/config.h"

namespace orva {
struct Board;

// ORVACFG.DAT's text turned into the seven blocks and the derived values that depend on the file
// alone. A malformed file gives one line of text naming the block and entry instead.
using ConfigParse = std::variant<Config, std::string>;
ConfigParse parseConfiguration(std::string_view fileText);

// Reads ORVACFG.DAT at start and sets what the board derives from it. A missing or malformed file
// ends the board (ExitBoard with a non-zero status) after saying why on the local screen.
void loadConfiguration(Board& b);

}  // namespace orva
