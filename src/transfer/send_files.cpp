/*
 * Hands a download to the protocol driver and, once the driver's log shows success, prints the
 * speed and posts the transfer to the day's statistics, the caller's totals, the catalogues and
 * the transfer log. The posting leaves the current section at that of the last file in the list.
 */
#include "transfer/send_files.h"

#include <cmath>

#include "board/board.h"
#include "records/numeric_value.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "transfer/driver.h"
#include "transfer/sections.h"
#include "transfer/transfer_figures.h"
#include "transfer/transfer_file.h"
#include "transfer/transfer_log.h"

namespace orva {

void recordDownloads(Board& b, const std::vector<QueuedFile>& files) {
  for (const QueuedFile& f : files) {
    b.transfer.currentSection = f.section;
    // The record is read afresh before the count is raised, so the other fields go back as the
    // catalogue holds them now.
    std::optional<TransferRecord> record = readTransferRecord(b, f.section, f.record);
    // A record deleted since it was picked has no count to raise.
    if (!record || record->deleted()) continue;
    record->downloadCount = countPlus(record->downloadCount, 1);
    writeTransferRecord(b, f.section, f.record, *record);
  }
}

bool sendFiles(Board& b, const std::string& target, const std::string& bytes, const std::vector<QueuedFile>& files) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Ready to Send file. ");
  printLine(b, "Enter Receive mode now. Ctrl X twice will Abort." + colour(b, Colour::white));
  drawStatusLine(b);
  updateElapsed(b);
  // updateElapsed has to run first, since its result is stored here as the moment of the last key.
  b.in.lastKeySeconds = b.time.elapsedSeconds;
  const Protocol& protocol = protocols[static_cast<std::size_t>(b.currentProtocol)];
  const DriverLog log = runDriver(b, protocol.sendArguments, target, downloadRun);
  b.clock().sleep(3);
  if (log.failed()) {
    b.in.idleLimitSeconds = callerIdleSeconds;
    printLine(b, colour(b, Colour::brightRed) + "Download Aborted.");
    return false;
  }
  const float efficiency = transferEfficiency(log.rate, b.modem.nominalCps);
  flushInput(b);
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightWhite) + "CPS Average   : " +
                   singleText(static_cast<float>(log.rate)));
  printLine(b, "Efficiency    :" + numberText(static_cast<long long>(std::trunc(efficiency))) + "%");
  b.stats.countOne(statusLine::downloadsToday);
  std::string& downloaded = b.user.currentRecord[userField::downloadBytes];
  // Both figures are text, so they are added as numbers and stored as digits again: "1000" and
  // "500" give "1500".
  downloaded = doubleText(numericValue(downloaded) + numericValue(bytes));
  printLine(b, "Total DL Bytes: " + downloaded);
  recordDownloads(b, files);
  // Built from the whole list, so a file whose catalogue record has since been deleted still gets
  // its log line.
  std::vector<LoggedFile> logged;
  for (const QueuedFile& f : files) logged.push_back({sectionLetter(f.section), f.fileName});
  writeTransferLogs(b, " DL ", logged, efficiency);
  return true;
}

}  // namespace orva
