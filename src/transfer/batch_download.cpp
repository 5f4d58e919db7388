#include "board/board.h"
#include "records/text_columns.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "transfer/batch_queue.h"
#include "transfer/download.h"
#include "transfer/send_files.h"

namespace orva {
namespace {

void showQueue(Board& b) {
  const TransferState& t = b.transfer;
  printLine(b, colour(b, Colour::brightRed) + lineEnd + "BATCH Multiple File Download Mode");
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightWhite) + "# Filename        Bytes Mins Description");
  printLine(b, colour(b, Colour::red) + dividerLine(b, 72) + colour(b, Colour::brightYellow));
  for (std::size_t i = 0; i < t.queue.size(); ++i) {
    const QueuedFile& f = t.queue[i];
    printLine(b, std::to_string(i + 1) + " " + filledTo(f.fileName, 13) + rightAligned(f.fileSize, 9) +
                     rightAligned(f.minutes, 4) + " " + f.description);
  }
  printLine(b, colour(b, Colour::brightGreen) + "  Total        " + rightAligned(t.queuedBytes, 9) +
                   rightAligned(t.queuedMinutes, 4));
}

bool writeBatchList(Board& b) {
  std::string list;
  for (const QueuedFile& f : b.transfer.queue) list += f.path + "\r\n";
  // The result of guarded decides whether batchDownload goes on, so nothing is sent without a
  // written list.
  return guarded(b, [&] { b.files().writeAll(batchListFile, list); });
}

}  // namespace

void batchDownload(Board& b) {
  // Xmodem sends one file only.
  if (b.currentProtocol == 1 || b.currentProtocol == 2) b.currentProtocol = zmodemProtocol;
  TransferState& t = b.transfer;
  if (t.queue.empty()) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "No files selected.");
    return;
  }
  if (b.files().exists(batchListFile)) guarded(b, [&] { b.files().remove(batchListFile); });
  showQueue(b);
  showTextFile(b, "BDM");
  printText(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Batch Command: ");
  const std::string key = inputKey(b);
  if (key == "C") {
    emptyQueue(b);
    return;
  }
  if (key != "D" && key != "G") return;
  if (key == "G") b.in.idleLimitSeconds = goodbyeIdleSeconds;
  if (!writeBatchList(b)) return;
  if (sendFiles(b, "@" + b.config.homeDir() + "\\" + batchListFile, t.queuedBytes, t.queue)) emptyQueue(b);
}

}  // namespace orva
