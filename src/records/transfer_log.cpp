/*
 * Lays out a transfer's log line and joins new and old lines into the log's bytes; it works on
 * strings alone, so reading and writing the file is left to the caller.
 */
#include "records/transfer_log.h"

#include <cmath>

#include "records/text_columns.h"

namespace orva {
namespace {

constexpr std::size_t shortestKept = 31;   // a shorter line cannot be a transfer's
constexpr std::size_t longestKept = 79;

}  // namespace

std::string transferLogLine(const std::string& userName, std::string_view direction, const LoggedFile& file,
                            const std::string& time, const std::string& date, std::string_view protocolName,
                            float efficiency) {
  return filledTo(userName, 20) + std::string(direction) + file.sectionLetter + " " + filledTo(file.fileName, 13) +
         rightAligned(time, 10) + "/" + rightAligned(date, 8) + " - " + std::string(protocolName) + " (" +
         efficiencyDigits(efficiency) + "%)";
}

std::string formatTransferLog(const std::vector<std::string>& newLines, const std::vector<std::string>& oldLines,
                              std::size_t keptLines) {
  std::string bytes;
  for (const std::string& line : newLines) bytes += line + "\r\n";
  // keptLines limits the old lines looked at, not those written: with 10, two short lines among
  // the first ten leave eight at most.
  for (std::size_t i = 0; i < oldLines.size() && i < keptLines; ++i) {
    if (oldLines[i].empty()) break;
    if (oldLines[i].size() >= shortestKept) bytes += oldLines[i].substr(0, longestKept) + "\r\n";
  }
  return bytes;
}

std::string efficiencyDigits(float efficiency) {
  // The cut is by characters, so a minus sign takes one of the three: -123.0 gives "-12".
  return std::to_string(static_cast<long long>(std::trunc(efficiency))).substr(0, 3);
}

}  // namespace orva
