/*
 * Builds the fixed-width line for one call and puts it on top of the older lines, working on
 * strings alone without touching a file.
 */
#include "records/caller_log.h"

#include <algorithm>

#include "records/text_columns.h"

namespace orva {
namespace {

std::string leftInColumns(const std::string& text, std::size_t width) {
  std::string cell = text.substr(0, width);
  cell.resize(width, ' ');
  return cell;
}

}  // namespace

std::string formatCallerLogLine(const CallerLogEntry& e) {
  // The widths add up as 20 + 20 + 5 + 1 + 5 + 2 + 8 + 1 + 5 + 2 + 3 = 72; minutes from 1000 on
  // widen the line, as rightAligned does not cut.
  return leftInColumns(e.name, 20) + leftInColumns(e.city.substr(0, 16) + ", " + e.state, 20) + e.logonTime +
         "/" + e.logoffTime + "  " + e.date + " " + rightAligned(e.speed, 5) + "  " +
         rightAligned(std::to_string(e.minutes), 3);
}

std::string rewriteCallerLog(const std::string& newLine, const std::vector<std::string>& oldLines, int keptLines) {
  std::string bytes = newLine + "\r\n";
  // A negative keptLines becomes 0 before the cast, which would otherwise turn it into a huge
  // count.
  std::size_t count = std::min(oldLines.size(), static_cast<std::size_t>(std::max(keptLines, 0)));
  for (std::size_t i = 0; i < count; ++i) {
    // A line skipped here still uses up one of the keptLines places.
    if (oldLines[i].size() > 30) bytes += oldLines[i] + "\r\n";
  }
  return bytes;
}

}  // namespace orva
