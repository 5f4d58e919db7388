#pragma once
#include <cstdint>
#include <string>

#include "records/numeric_value.h"

namespace orva {

// The lines of STATUS.LOG by their number, which is also their index in StatusState.
namespace statusLine {
constexpr int date = 1;             // MM-DD-YY: the day the counts belong to
constexpr int lastCaller = 2;
constexpr int lastLogoffTime = 3;   // HH:MM
constexpr int lastCallMinutes = 4;
constexpr int totalLogons = 5;      // since the file was made; lines 5 to 12 are counts
constexpr int callsToday = 6;
constexpr int postsToday = 7;
constexpr int readsToday = 8;
constexpr int uploadsToday = 9;
constexpr int downloadsToday = 10;
constexpr int minutesToday = 11;
constexpr int newUsersToday = 12;
}  // namespace statusLine

// STATUS.LOG in memory: the 12 lines as text and lines 5 to 12 as numbers (index = line number).
struct StatusState {
  std::string statusLines[13];
  std::int32_t statusCounts[13] = {};

  // One more of line n's count; a count the file gave at the top of the range stays there.
  void countOne(int n) { statusCounts[n] = cappedSum(statusCounts[n], 1); }
};

}  // namespace orva
