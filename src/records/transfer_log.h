#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr const char* transferLogFile = "XFER.LOG";

// One file of a transfer as XFER.LOG names it.
struct LoggedFile {
  char sectionLetter;
  std::string fileName;
};

// An XFER.LOG line: user name in 20 columns, the direction (" DL " or " UL "), section letter, blank,
// file name in 13, time right-aligned in 10, "/", date right-aligned in 8, " - ", protocol name and
// " (" + at most 3 digits of the efficiency + "%)". A value wider than its column is written whole.
std::string transferLogLine(const std::string& userName, std::string_view direction, const LoggedFile& file,
                            const std::string& time, const std::string& date, std::string_view protocolName,
                            float efficiency);
// The file's bytes: the new lines, then of the first keptLines old ones, up to the first empty one,
// those longer than 30 characters, each cut to 79.
std::string formatTransferLog(const std::vector<std::string>& newLines, const std::vector<std::string>& oldLines,
                              std::size_t keptLines);

// The whole-number part's digits of a transfer's efficiency, at most the first 3, as the log shows
// them: 1234.5 gives "123", 95.9 gives "95".
std::string efficiencyDigits(float efficiency);

}  // namespace orva
