#pragma once
#include <string_view>

namespace orva {
struct Board;

// The caller's half of what printText does: where the local screen needs other bytes (erasing,
// the block cursor) the caller gets these. Nothing is sent when localOnly.
void sendToCaller(Board& b, std::string_view s);

}  // namespace orva
