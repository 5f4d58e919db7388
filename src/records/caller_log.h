#pragma once
#include <string>
#include <vector>

namespace orva {

// One call as CALLER.LOG shows it.
struct CallerLogEntry {
  std::string name, city, state;
  std::string logonTime, logoffTime;   // HH:MM
  std::string date;                    // MM-DD-YY
  std::string speed;                   // "2400", "14400"
  long long minutes = 0;
};

// The 72-character line (no line end). A name, or a city-and-state text, longer than its 20 columns is
// cut to 20 so that the columns after it stay in place.
std::string formatCallerLogLine(const CallerLogEntry& entry);
// CALLER.LOG's new bytes: the new line on top, then those of the first keptLines old lines that are
// longer than 30 characters, each ended by CR LF.
std::string rewriteCallerLog(const std::string& newLine, const std::vector<std::string>& oldLines, int keptLines);

}  // namespace orva
