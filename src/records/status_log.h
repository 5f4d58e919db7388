#pragma once
#include <array>
#include <string>

namespace orva {

// The lines of STATUS.LOG by their number, which is also their index in memory.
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

// STATUS.LOG's bytes: 12 lines, each ended by CR LF.
std::string formatStatusLog(const std::array<std::string, 12>& lines);

}  // namespace orva
