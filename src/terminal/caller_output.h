#pragma once
#include <cstddef>
#include <string_view>

namespace orva {
struct Board;

// The caller's half of what printText does: where the local screen needs other bytes (erasing,
// the block cursor) the caller gets these. Nothing is sent when localOnly.
void sendToCaller(Board& b, std::string_view s);
// Takes back the last count characters of the caller's input on the caller's screen: backspace,
// blank, backspace for each, as a terminal takes a backspace alone for a cursor move and keeps the
// character.
void eraseForCaller(Board& b, std::size_t count);

}  // namespace orva
