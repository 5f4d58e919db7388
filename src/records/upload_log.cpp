/*
 * Formats an upload's log line, splits the log's bytes into lines, and puts a new line in front of
 * the old ones that are kept.
 */
#include "records/upload_log.h"

#include <algorithm>

#include "records/text_columns.h"

namespace orva {
namespace {

constexpr std::size_t linesRead = 81;
constexpr std::size_t shortestKept = 31;   // a shorter line cannot be an upload's

}  // namespace

std::string uploadLogLine(char sectionLetter, const TransferRecord& r) {
  return std::string(1, sectionLetter) + " " + filledTo(r.fileName, 13) + rightAligned(r.fileSize, 7) + " " +
         filledTo(r.description, 42) + rightAligned(r.uploadDate, 9);
}

std::string formatUploadLog(const std::string& newLine, const std::vector<std::string>& oldLines) {
  std::string bytes = newLine + "\r\n";
  // Short lines that are skipped still use up this limit.
  for (std::size_t i = 0; i < oldLines.size() && i < linesRead; ++i) {
    if (oldLines[i].empty()) break;
    if (oldLines[i].size() >= shortestKept) bytes += oldLines[i] + "\r\n";
  }
  return bytes;
}

std::vector<std::string> parseUploadLog(std::string_view bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    // Without a final line feed, find gives npos and min turns it into the size, so the rest
    // becomes the last line. A line feed at the very end adds no empty line after it.
    std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    std::string_view line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    at = end + 1;
  }
  return lines;
}

}  // namespace orva
