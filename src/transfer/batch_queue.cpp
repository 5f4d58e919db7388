#include "transfer/batch_queue.h"

#include "board/board.h"
#include "records/numeric_value.h"
#include "terminal/output.h"
#include "transfer/transfer_figures.h"

namespace orva {

void queueFile(Board& b, const QueuedFile& file) {
  TransferState& t = b.transfer;
  // The limit is tested before anything changes, so a refused file leaves the totals alone.
  if (t.queue.size() >= batchQueueLimit) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Sorry, Maximum BATCH DL files = 9");
    return;
  }
  t.queue.push_back(file);
  t.queuedBytes = singleText(static_cast<float>(numericValue(t.queuedBytes)) + static_cast<float>(numericValue(file.fileSize)));
  t.queuedMinutes = std::to_string(static_cast<std::int16_t>(wholeValue(t.queuedMinutes) + wholeValue(file.minutes)));
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + file.fileName + " selected.");
}

void emptyQueue(Board& b) {
  TransferState& t = b.transfer;
  t.queue.clear();
  t.queuedBytes.clear();
  t.queuedMinutes.clear();
}

}  // namespace orva
