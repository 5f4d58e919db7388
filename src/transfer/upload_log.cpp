/*
 * Rewrites the upload log with the new upload's line; reading and writing share one guarded step,
 * so a read that throws skips the write.
 */
#include "transfer/upload_log.h"

#include "board/board.h"
#include "terminal/error_trap.h"

namespace orva {

bool addToUploadLog(Board& b, char sectionLetter, const TransferRecord& record) {
  return guarded(b, [&] {
    Files& files = b.files();
    const std::vector<std::string> old =
        files.exists(uploadLogFile) ? parseUploadLog(files.readAll(uploadLogFile)) : std::vector<std::string>();
    files.writeAll(uploadLogFile, formatUploadLog(uploadLogLine(sectionLetter, record), old));
  });
}

}  // namespace orva
