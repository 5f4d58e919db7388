#include "terminal/status_log.h"

#include <gtest/gtest.h>

#include "board/board.h"
#include "support/sim_board.h"

namespace orva {
namespace {

TEST(StatusLog, MissingFileIsCreatedWithTheNewFileContents) {
  SimBoard s;
  s.clock().setStart({2026, 12, 22, 9, 41, 30});
  loadStatusLog(s.board);
  EXPECT_EQ(s.board.files().readAll("STATUS.LOG"),
            "12-22-26\r\nThe ORVANET Team\r\n09:41\r\n30\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  // Both arrays are indexed by line number from 1, so statusLines[2] is the second line of the
  // file.
  EXPECT_EQ(s.board.stats.statusLines[2], "The ORVANET Team");
  EXPECT_EQ(s.board.stats.statusCounts[5], 0);
}

TEST(StatusLog, LoadReadsTextsAndNumbersAndAShortFileReadsAsEmptyLines) {
  SimBoard s;
  s.board.files().writeAll("STATUS.LOG", "12-21-26\r\nBo Li\r\n23:10\r\n5\r\n77\r\n3\r\n");
  loadStatusLog(s.board);
  EXPECT_EQ(s.board.stats.statusLines[1], "12-21-26");
  EXPECT_EQ(s.board.stats.statusLines[4], "5");
  EXPECT_EQ(s.board.stats.statusCounts[5], 77);
  EXPECT_EQ(s.board.stats.statusCounts[6], 3);
  // Lines past the end of a short file read as an empty text and a count of 0.
  EXPECT_EQ(s.board.stats.statusLines[12], "");
  EXPECT_EQ(s.board.stats.statusCounts[12], 0);
}

TEST(StatusLog, SaveOnTheSameDayKeepsCountsAndWritesLineFiveFromItsText) {
  SimBoard s;
  s.clock().setStart({2026, 12, 22, 9, 41, 30});
  s.board.files().writeAll("STATUS.LOG", "12-22-26\r\nBo Li\r\n08:00\r\n5\r\n77\r\n3\r\n1\r\n2\r\n0\r\n0\r\n50\r\n0\r\n");
  loadStatusLog(s.board);
  s.board.stats.statusCounts[8] += 4;
  saveStatusLog(s.board);
  EXPECT_EQ(s.board.files().readAll("STATUS.LOG"),
            "12-22-26\r\nBo Li\r\n08:00\r\n5\r\n77\r\n3\r\n1\r\n6\r\n0\r\n0\r\n50\r\n0\r\n");
  EXPECT_FALSE(s.board.files().exists("YESTRDAY.LOG"));
}

TEST(StatusLog, TwoDaysWithoutASaveLeaveTheLastActiveDayAsYesterday) {
  SimBoard s;
  // Three days after the date in the file: the copy is made from the last day that was saved,
  // whatever the gap.
  s.clock().setStart({2026, 12, 24, 9, 0, 0});
  const std::string old = "12-21-26\r\nBo Li\r\n08:00\r\n5\r\n77\r\n3\r\n1\r\n2\r\n0\r\n0\r\n50\r\n0\r\n";
  s.board.files().writeAll("STATUS.LOG", old);
  loadStatusLog(s.board);
  saveStatusLog(s.board);
  EXPECT_EQ(s.board.files().readAll("YESTRDAY.LOG"), old);
  EXPECT_EQ(s.board.files().readAll("STATUS.LOG"),
            "12-24-26\r\nBo Li\r\n08:00\r\n5\r\n77\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

}  // namespace
}  // namespace orva
