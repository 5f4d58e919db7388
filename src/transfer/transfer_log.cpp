#include "transfer/transfer_log.h"

#include "board/board.h"
#include "records/text_columns.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "transfer/transfer_figures.h"
#include "transfer/upload_log.h"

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
  for (std::size_t i = 0; i < oldLines.size() && i < keptLines; ++i) {
    if (oldLines[i].empty()) break;
    if (oldLines[i].size() >= shortestKept) bytes += oldLines[i].substr(0, longestKept) + "\r\n";
  }
  return bytes;
}

bool writeTransferLogs(Board& b, std::string_view direction, const std::vector<LoggedFile>& files, float efficiency) {
  updateDateTime(b);
  std::vector<std::string> newLines;
  for (const LoggedFile& f : files) {
    newLines.push_back(transferLogLine(b.user.currentUserName, direction, f, b.time.nowText, b.time.todayText,
                                       protocols[static_cast<std::size_t>(b.currentProtocol)].name, efficiency));
  }
  return guarded(b, [&] {
    Files& disk = b.files();
    std::vector<std::string> old;
    if (disk.exists(transferLogFile)) old = parseUploadLog(disk.readAll(transferLogFile));
    disk.writeAll(transferLogFile, formatTransferLog(newLines, old, static_cast<std::size_t>(b.transferLogLimit)));
  });
}

}  // namespace orva
