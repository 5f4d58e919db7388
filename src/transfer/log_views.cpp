/*
 * Shows two logs: the new uploads, filtered by the caller's section access, and the transfer log
 * as a plain text file. The upload log is read completely before the first entry is printed, so a
 * file error cannot break off a half-shown list.
 */
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/dos_error.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "transfer/transfer_commands.h"
#include "transfer/upload_log.h"

namespace orva {

void showNewUploads(Board& b) {
  DisplayState& d = b.display;
  d.pageLineCount = 1;
  // An abort left over from earlier output would end the list after its first line.
  d.outputAborted = false;
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "# Filename       Bytes Description" +
                   std::string(32, ' ') + "UL Date");
  printLine(b, colour(b, Colour::red) + dividerLine(b, 78) + colour(b, Colour::brightCyan));
  printLine(b, "");
  std::vector<std::string> lines;
  try {
    if (!b.files().exists(uploadLogFile)) {
      printLine(b, colour(b, Colour::white) + "No new uploads found.");
      return;
    }
    lines = parseUploadLog(b.files().readAll(uploadLogFile));
  } catch (const DosError& e) {
    // Only the sysop can mend the file; the caller just gets the menu again.
    printLocal(b, std::string("Error: ") + numberText(e.number) + lineEnd);
    return;
  }
  const std::string& access = b.user.effectiveTransferAccess;
  for (const std::string& line : lines) {
    // The first character of a line is looked up in the caller's access letters; a line without a
    // match is skipped silently.
    if (!line.empty() && access.find(line[0]) != std::string::npos) printPagedLine(b, line);
    // The flag is tested after the line and again after the pause, so an abort at either point
    // prints no further entry.
    if (d.outputAborted) break;
    pagePause(b);
    if (d.outputAborted) break;
  }
}

void showTransferLog(Board& b) {
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Username" + std::string(13, ' ') +
                   "UD # Filename" + std::string(11, ' ') + "Time/Date       Protocol (CPS %)");
  printText(b, colour(b, Colour::brightBlue) + dividerLine(b, 79) + colour(b, Colour::brightCyan));
  showTextFile(b, "XFER.LOG");
}

}  // namespace orva
