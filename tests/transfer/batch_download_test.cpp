// The batch queue: files picked with "S", shown and sent in one run by "B".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "transfer/batch_queue.h"
#include "transfer/download.h"
#include "transfer/download_board.h"
#include "transfer/transfer_log.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the transfer board

TEST(BatchQueue, NineAreTakenTheTenthIsRefused) {
  DownloadBoard s;
  // The refusal expected below is the queue's maximum, not the byte ratio: 100000 uploaded bytes
  // stand against 27000 queued.
  s.board.user.currentRecord[userField::uploadBytes] = "100000";
  for (int i = 0; i < 10; ++i) {
    // Only prepares the caller's answers; downloadFile then asks the questions that use them up,
    // so the two calls go in this order for each file.
    s.download("1", "S");
    downloadFile(s.board);
  }
  EXPECT_EQ(s.board.transfer.queue.size(), 9u);
  // Nine times 3000 bytes. The totals are kept as text, so they are compared with strings.
  EXPECT_EQ(s.board.transfer.queuedBytes, "27000");
  EXPECT_EQ(s.board.transfer.queuedMinutes, "9") << "14 seconds are queued as 1 minute";
  EXPECT_THAT(s.callerText(), HasSubstr("\r\nGAME.ZIP selected.\r\n"));
  EXPECT_THAT(s.callerText(), HasSubstr("S\r\n\r\nSorry, Maximum BATCH DL files = 9\r\n"));
  // Selecting a file only queues it; the driver has not been run.
  EXPECT_TRUE(s.platform.simLine().attachedRuns().empty());
}

TEST(BatchQueue, QueuedMinutesCountAgainstTheTimeLeft) {
  DownloadBoard s;
  // One minute is left. The first file fills it as 1 queued minute; the second still passes
  // because it counts 0 minutes itself; with 2 minutes queued the third is refused.
  s.board.time.timeLimitMinutes = 1;
  for (int i = 0; i < 3; ++i) {
    s.download("1", "S");
    downloadFile(s.board);
  }
  EXPECT_EQ(s.board.transfer.queue.size(), 2u) << "0 minutes each, but queued as 1";
  EXPECT_THAT(s.callerText(), HasSubstr("Sorry, not enough time remaining to download this file."));
}

// The mended case: only the file sent is counted, logged and billed, and the queue waits for "B".
TEST(BatchQueue, ASingleDownloadLeavesTheQueue) {
  DownloadBoard s;
  s.addFile(1, "OTHER.ZIP", "500", "other");
  // The second record goes into the queue first, so something is waiting when the first one is
  // downloaded directly.
  s.download("2", "S");
  downloadFile(s.board);
  s.download("1", "D");
  downloadFile(s.board);
  // Only the 3000 bytes of GAME.ZIP; billing the queue as well would give 3500.
  EXPECT_EQ(s.board.user.currentRecord[userField::downloadBytes], "3000");
  EXPECT_EQ(s.downloads(1, 1), "1");
  EXPECT_EQ(s.downloads(1, 2), "0");
  EXPECT_THAT(s.disk(transferLogFile), HasSubstr("GAME.ZIP"));
  EXPECT_THAT(s.disk(transferLogFile), Not(HasSubstr("OTHER.ZIP")));
  ASSERT_EQ(s.board.transfer.queue.size(), 1u);
  EXPECT_EQ(s.board.transfer.queuedBytes, "500");
}

TEST(BatchDownload, FilesFromTwoSectionsInOneRun) {
  DownloadBoard s("ABCD");
  s.board.config.transferSections[2].name = "Utilities";
  s.addFile(2, "TOOL.ZIP", "1200", "A tool");
  s.addFile(4, "CHESS.ZIP", "2400", "Chess");
  s.board.currentProtocol = 1;   // Xmodem CRC cannot send a batch
  s.board.transfer.currentSection = 2;
  s.download("1", "S");
  downloadFile(s.board);
  s.board.transfer.currentSection = 4;
  s.download("1", "S");
  downloadFile(s.board);
  // Back to a section that holds neither file, so the directories in the list and the section
  // letters in the log have to come from the queue entries.
  s.board.transfer.currentSection = 1;
  // An old list is on the disk; the comparison below shows that it is replaced, not appended to.
  s.board.files().writeAll(batchListFile, "stale\r\n");
  s.answer("Batch Command: ", "D");
  batchDownload(s.board);

  EXPECT_EQ(s.board.currentProtocol, zmodemProtocol);
  // The minutes are rounded up per file: 1200 bytes at 240 a second take 5 seconds, 2400 take 10,
  // each shown as 1. The total adds these to 2 rather than rounding 15 seconds.
  EXPECT_THAT(s.callerText(), HasSubstr("\r\nBATCH Multiple File Download Mode\r\n\r\n"
                                        "# Filename        Bytes Mins Description\r\n" + std::string(72, '-') +
                                        "\r\n1 TOOL.ZIP          1200   1 A tool\r\n"
                                        "2 CHESS.ZIP         2400   1 Chess\r\n"
                                        "  Total             3600   2\r\n"));
  EXPECT_THAT(s.callerText(), HasSubstr("Batch ahead.\r\n"));
  EXPECT_EQ(s.disk(batchListFile), "FILES\\B\\TOOL.ZIP\r\nFILES\\D\\CHESS.ZIP\r\n");
  EXPECT_EQ(s.disk("ARGS"), "CON port 1 handshake both sz -m @" + s.board.config.homeDir() + "/BATCH.LST\n");
  EXPECT_EQ(s.downloads(2, 1), "1");
  EXPECT_EQ(s.downloads(4, 1), "1");
  EXPECT_EQ(s.board.transfer.currentSection, 4) << "the last queued file's section";
  // 1200 plus 2400. The driver's log entry is still the fixture's, with 3000 bytes for GAME.ZIP,
  // so the amount billed comes from the queued sizes.
  EXPECT_EQ(s.board.user.currentRecord[userField::downloadBytes], "3600");
  EXPECT_EQ(s.board.stats.statusCounts[10], 1) << "one count for the whole batch";
  const std::string log = s.disk(transferLogFile);
  // The name fills 20 columns, so the blank before "DL" stands at offset 20.
  EXPECT_EQ(log.find(" DL B TOOL.ZIP "), 20u);
  EXPECT_NE(log.find("\r\nAda Lovelace         DL D CHESS.ZIP "), std::string::npos);
  EXPECT_TRUE(s.board.transfer.queue.empty());
  // An emptied queue leaves empty text, not "0".
  EXPECT_EQ(s.board.transfer.queuedBytes, "");
}

TEST(BatchDownload, AFailureKeepsTheQueueAndChangesNothing) {
  DownloadBoard s;
  s.download("1", "S");
  downloadFile(s.board);
  // Replaces the fixture's good entry with one that starts with "L", which makes the run count as
  // failed. It is set before the batch starts, as the driver script is read when it runs.
  s.driverWrites("L      0  2400 bps    0 cps   0 errors     0 1024 GAME.ZIP -1");
  s.answer("Batch Command: ", "G");
  batchDownload(s.board);
  EXPECT_THAT(s.callerText(), HasSubstr("Download Aborted.\r\n"));
  EXPECT_EQ(s.board.transfer.queue.size(), 1u);
  // After the failure the idle limit stands at its 360 seconds, so the caller is not left with one
  // meant for a transfer.
  EXPECT_EQ(s.board.in.idleLimitSeconds, 360);
  EXPECT_EQ(s.downloads(1, 1), "0");
  EXPECT_EQ(s.board.user.currentRecord[userField::downloadBytes], "0");
  EXPECT_FALSE(s.board.files().exists(transferLogFile));
  EXPECT_EQ(s.disk(batchListFile), "FILES\\A\\GAME.ZIP\r\n") << "the list stays for the next try";
}

TEST(BatchDownload, EmptyQueueClearAndOtherKeys) {
  DownloadBoard s;
  s.board.currentProtocol = 2;
  batchDownload(s.board);
  EXPECT_EQ(s.callerText(), "\r\nNo files selected.\r\n");
  EXPECT_EQ(s.board.currentProtocol, zmodemProtocol) << "switched even with nothing queued";

  s.download("1", "S");
  downloadFile(s.board);
  // A key that is no batch command returns without touching the queue; only "C" empties it.
  s.answer("Batch Command: ", "X");
  batchDownload(s.board);
  EXPECT_EQ(s.board.transfer.queue.size(), 1u);
  s.answer("Batch Command: ", "C");
  batchDownload(s.board);
  EXPECT_TRUE(s.board.transfer.queue.empty());
  EXPECT_EQ(s.board.transfer.queuedMinutes, "");
  EXPECT_TRUE(s.platform.simLine().attachedRuns().empty());
}

}  // namespace
}  // namespace orva
