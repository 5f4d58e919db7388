#include "transfer/download.h"

#include <algorithm>
#include <optional>

#include "board/board.h"
#include "records/numeric_value.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "transfer/batch_queue.h"
#include "transfer/file_id.h"
#include "transfer/sections.h"
#include "transfer/send_files.h"
#include "transfer/transfer_figures.h"
#include "transfer/transfer_file.h"
#include "transfer/upload.h"

namespace orva {
namespace {

// currentProtocol indexes the table directly and has to stay within it; chooseProtocol sets 1 or
// higher.
const Protocol& currentProtocol(const Board& b) { return protocols[static_cast<std::size_t>(b.currentProtocol)]; }

void printRed(Board& b, const std::string& prefix, const std::string& text) {
  printLine(b, prefix + colour(b, Colour::brightRed) + text);
}

// The download checks (the reminder of the messages, the ratio): false when the ratio keeps the caller
// from downloading. The sysop and callers exempt from the checks pass without either.
bool ratioAllows(Board& b) {
  if (b.user.hasPrivilege(Privilege::sysop) || b.user.hasPrivilege(Privilege::noDownloadChecks)) return true;
  if (!b.read.messagesVisited) {
    printLine(b, std::string(lineEnd) + "Don't forget to check into the message area occasionally!");
    beep(b);
  }
  const TransferState& t = b.transfer;
  if (!downloadRatioExceeded(b.user.currentRecord[userField::uploadBytes],
                             b.user.currentRecord[userField::downloadBytes], t.queuedBytes, b.config.downloadRatio)) {
    return true;
  }
  if (t.queue.empty()) {
    printRed(b, lineEnd, "Download ratio exceeded - Time to Upload.");
    beep(b);
  } else {
    printText(b, std::string(lineEnd) + colour(b, Colour::brightRed));
    printLine(b, "After downloading your selected files, you will be required");
    printLine(b, "to upload before you will be able to download again. Your");
    printLine(b, "download ratio will then be exceeded.");
  }
  return false;
}

void showFilePage(Board& b, int number, const TransferRecord& r) {
  printText(b, colour(b, Colour::brightYellow) + "Download File #" + numberText(number) + " - " +
                   sectionName(b, b.transfer.currentSection));
  printLine(b, " Section" + colour(b, Colour::brightWhite) + lineEnd);
  const std::string* fields[] = {&r.fileName,      &r.fileSize,      &r.uploadDate,
                                 &r.uploaderName,  &r.downloadCount, &r.description};
  // The labels are numbered from 1 and the array from 0, so label i belongs to fields[i - 1]. The
  // order here must follow the labels.
  for (int i = 1; i <= 6; ++i) printLine(b, b.config.uploadFieldDefs[static_cast<std::size_t>(i)].label + *fields[i - 1]);
  printLine(b, "Protocol   : " + std::string(currentProtocol(b).name));
}

// An estimate the 16-bit count cannot hold is never enough time, local session or not.
bool enoughTime(Board& b, long long seconds) {
  if (seconds <= longestEstimate && b.out.localOnly) return true;
  if (seconds <= longestEstimate) {
    updateElapsed(b);
    // The minutes of the queued files count too, and both divisions drop the rest. An estimate of
    // 754 seconds is 12 minutes, and with 10 queued 22 are needed. With a limit of 60 minutes and
    // 2400 seconds elapsed only 20 remain, so the file is refused.
    const long long needed = seconds / 60 + wholeValue(b.transfer.queuedMinutes);
    if (needed <= b.time.timeLimitMinutes - b.time.elapsedSeconds / 60) return true;
  }
  printText(b, std::string(doubleLineEnd) + colour(b, Colour::brightRed));
  printLine(b, "Sorry, not enough time remaining to download this file.");
  return false;
}

}  // namespace

void chooseProtocol(Board& b) {
  for (;;) {
    printLine(b, "");
    // Entry 0 of the table is neither listed here nor matched below.
    for (std::size_t i = 1; i < protocols.size(); ++i) {
      printLine(b, colour(b, Colour::brightYellow) + "(" + protocols[i].key + ") " + colour(b, Colour::brightCyan) +
                       std::string(protocols[i].name));
    }
    printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "PROTOCOL: ");
    const std::string key = inputKey(b);
    for (std::size_t i = 1; i < protocols.size(); ++i) {
      // The length is tested first, so an empty answer is never indexed. When no key matches, the
      // outer loop shows the list again.
      if (key.size() != 1 || key[0] != protocols[i].key) continue;
      b.currentProtocol = static_cast<int>(i);
      printLine(b, std::string(lineEnd) + colour(b, Colour::cyan) + "Protocol is now set to " +
                       colour(b, Colour::brightYellow) + std::string(protocols[i].name));
      return;
    }
  }
}

void downloadFile(Board& b) {
  TransferState& t = b.transfer;
  if (t.currentSection == 0) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Please set xfer section 1st.");
    t.allChoiceOffered = false;
    selectSection(b);
  }
  if (!ratioAllows(b)) return;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Download File #: ");
  const std::string answer =
      inputLine(b, {.upperCase = true, .forbiddenSet = ForbiddenSet::words, .maxLength = 5}).text;
  if (answer.empty()) return;
  if (checkNumeric(answer)) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Download files can ONLY be requested by NUMBER.");
    return;
  }
  const int number = wholeValue(answer.substr(0, 3));
  printText(b, std::string(lineEnd) + "Searching...");
  const std::optional<TransferRecord> record = readTransferRecord(b, t.currentSection, number);
  // A catalogued name that is no plain 8.3 name would name a file in another directory, or put words
  // into the archiver's and the driver's command lines: such a record is no file to send.
  if (!record || record->deleted() || !isShortFileName(record->fileName)) {
    printRed(b, doubleLineEnd, "Sorry, that file does not exist.");
    return;
  }
  showFilePage(b, number, *record);
  const long long seconds = estimateSeconds(record->fileSize, b.modem.nominalCps, currentProtocol(b).estimateFactor);
  printLine(b, estimateLine(seconds));
  const std::string& directory = b.config.transferSections[static_cast<std::size_t>(t.currentSection)].directory;
  showFileId(b, directory, record->fileName);
  if (!enoughTime(b, seconds)) return;
  const std::string path = directory + "\\" + record->fileName;
  if (!b.files().exists(path)) {
    printRed(b, lineEnd, "File not found.");
    return;
  }
  showTextFile(b, "DLM");
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "DL Command: ");
  const std::string key = inputKey(b);
  const QueuedFile file{path, record->fileName, record->fileSize, std::to_string(std::max(1LL, seconds / 60)),
                        record->description, t.currentSection, number};
  if (key == "G") b.in.idleLimitSeconds = goodbyeIdleSeconds;
  if (key == "D" || key == "G") {
    // Only this file was sent: the queue waits for "B" whatever happens.
    sendFiles(b, path, record->fileSize, {file});
  } else if (key == "S") {
    queueFile(b, file);
  }
}

}  // namespace orva
