#pragma once
#include <string_view>

namespace orva {

// Writes every byte to a descriptor, waiting while it is full. Returns false when it cannot take
// them (closed, device gone); the bytes are then lost, as on a screen nobody watches.
bool writeAll(int fd, std::string_view bytes);

}  // namespace orva
