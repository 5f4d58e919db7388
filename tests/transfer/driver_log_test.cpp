// DSZ.LOG on the disk: read, and taken only when a run changed it.
#include "transfer/driver_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/sim/temp_directory.h"

namespace orva {
namespace {

// Takes one log through absent, new, unchanged, grown and removed. The text driverLogText returned
// earlier is the baseline for readDriverLog, which finds an entry only when the log has text and
// that text differs from the baseline.
TEST(DriverLog, ReadFromTheWorkingDirectoryOnlyWhenTheRunChangedIt) {
  TempDirectory dir;
  Files files(dir.path());
  EXPECT_EQ(driverLogText(files), "");
  EXPECT_FALSE(readDriverLog(files, "").found) << "no DSZ.LOG";

  files.writeAll("DSZ.LOG", "Z 9 2400 bps  240 cps\r\n");
  const std::string before = driverLogText(files);
  EXPECT_EQ(before, "Z 9 2400 bps  240 cps\r\n");
  EXPECT_TRUE(readDriverLog(files, "").found) << "the log is new";
  EXPECT_FALSE(readDriverLog(files, before).found) << "an earlier transfer's entry is not this run's";

  // The last line reads the same as before, so only the longer text of the whole log shows that a
  // run added something.
  files.append("DSZ.LOG", "Z 9 2400 bps  240 cps\r\n");
  DriverLog again = readDriverLog(files, before);
  EXPECT_TRUE(again.found) << "the same words again are a new entry";
  EXPECT_EQ(again.status, 'Z');

  files.remove("DSZ.LOG");
  EXPECT_FALSE(readDriverLog(files, before).found) << "a log removed meanwhile holds no entry";
}

}  // namespace
}  // namespace orva
