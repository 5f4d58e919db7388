/*
 * Writes finished transfers to the log by reading the whole file, setting the new lines before the
 * old ones and storing the result, with the board's limit passed to the formatter.
 */
#include "transfer/transfer_log.h"

#include "board/board.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "transfer/upload_log.h"

namespace orva {

bool writeTransferLogs(Board& b, std::string_view direction, const std::vector<LoggedFile>& files, float efficiency) {
  // Refreshed once before the loop, so the files of a batch share one time and date.
  updateDateTime(b);
  std::vector<std::string> newLines;
  for (const LoggedFile& f : files) {
    newLines.push_back(transferLogLine(b.user.currentUserName, direction, f, b.time.nowText, b.time.todayText,
                                       protocols[static_cast<std::size_t>(b.currentProtocol)].name, efficiency));
  }
  return guarded(b, [&] {
    Files& disk = b.files();
    std::vector<std::string> old;
    // Without a log yet, old stays empty and the write below creates the file.
    if (disk.exists(transferLogFile)) old = parseUploadLog(disk.readAll(transferLogFile));
    disk.writeAll(transferLogFile, formatTransferLog(newLines, old, static_cast<std::size_t>(b.transferLogLimit)));
  });
}

}  // namespace orva
