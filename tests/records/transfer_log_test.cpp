// XFER.LOG: its line byte for byte, and how older lines are kept behind new ones.
#include "records/transfer_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

TEST(TransferLogLine, Columns) {
  struct Case {
    const char* what;
    std::string user;
    const char* direction;
    LoggedFile file;
    std::string time, date;
    float efficiency;
    std::string line;
  };
  // The efficiency is cut, not rounded: 95.9 shows as 95, and 1234.5 keeps its first three digits,
  // 123. A user name of 26 characters pushes the later columns right instead of losing its end.
  const Case cases[] = {
      {"a download", "Ada Lovelace", " DL ", {'A', "GAME.ZIP"}, "14:05", "04-02-94", 95.9f,
       "Ada Lovelace         DL A GAME.ZIP          14:05/04-02-94 - Zmodem     (95%)"},
      {"an upload, efficiency cut to 3 digits", "Bo", " UL ", {'D', "NEW.ARJ"}, "09:30", "12-31-93", 1234.5f,
       "Bo                   UL D NEW.ARJ           09:30/12-31-93 - Zmodem     (123%)"},
      {"wider values whole", "A name of more than twenty", " DL ", {'C', "LONGERNAME.ZIP"}, "09:30", "12-31-93", 0,
       "A name of more than twenty DL C LONGERNAME.ZIP     09:30/12-31-93 - Zmodem     (0%)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(transferLogLine(c.user, c.direction, c.file, c.time, c.date, "Zmodem    ", c.efficiency), c.line)
        << c.what;
  }
  // Offset 61 is where the protocol begins: 20 for the name, 4 for the direction, 2 for the
  // letter, 18 for the file, 14 for time and date and 3 for the dash.
  EXPECT_EQ(transferLogLine("Ada", " DL ", {'A', "X.ZIP"}, "14:05", "04-02-94", "Xmodem CRC", 50).substr(61),
            "Xmodem CRC (50%)");
}

TEST(TransferLogFile, NewLinesFirstThenTheKeptOldOnes) {
  const std::string longLine(40, 'x');
  // A line of 90 characters is kept, but cut to its first 79.
  const std::string tooLong(90, 'y');
  const std::vector<std::string> old = {longLine, "short line", tooLong, "", "after the empty line is dropped too"};
  EXPECT_EQ(formatTransferLog({"new one", "new two"}, old, 100),
            "new one\r\nnew two\r\n" + longLine + "\r\n" + std::string(79, 'y') + "\r\n");
}

TEST(TransferLogFile, AtMostTheFirstKeptLinesOfTheOldOnes) {
  std::vector<std::string> old;
  for (int i = 0; i < 101; ++i) old.push_back("old line number " + std::to_string(i) + std::string(20, '.'));
  const std::string bytes = formatTransferLog({"newest"}, old, 100);
  EXPECT_NE(bytes.find(old[99] + "\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find(old[100]), std::string::npos) << "the 101st line read is dropped";
  // The last kept line must also end the file, with 2 bytes for its CR LF.
  EXPECT_EQ(bytes.rfind(old[99] + "\r\n"), bytes.size() - old[99].size() - 2);
}

}  // namespace
}  // namespace orva
