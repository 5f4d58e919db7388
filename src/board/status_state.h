#pragma once
#include <cstdint>
#include <string>

namespace orva {

// STATUS.LOG in memory: the 12 lines as text and lines 5 to 12 as numbers (index = line number).
struct StatusState {
  std::string statusLines[13];
  std::int32_t statusCounts[13] = {};
};

}  // namespace orva
