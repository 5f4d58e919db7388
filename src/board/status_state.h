#pragma once
#include <cstdint>
#include <string>

#include "records/numeric_value.h"
#include "records/status_log.h"

namespace orva {

// STATUS.LOG in memory: the 12 lines as text and lines 5 to 12 as numbers (index = line number).
struct StatusState {
  std::string statusLines[13];
  std::int32_t statusCounts[13] = {};

  // One more of line n's count; a count the file gave at the top of the range stays there.
  void countOne(int n) { statusCounts[n] = cappedSum(statusCounts[n], 1); }
};

}  // namespace orva
