#pragma once
#include <cstdint>

namespace orva {

// The memory the machine has free for the board, in bytes: the free physical memory.
std::int64_t freeMemory();

}  // namespace orva
