/*
 * Checks the upload log from single line to whole file: uploadLogLine lays out one record in
 * columns, formatUploadLog puts the new line before the older ones worth keeping, and
 * parseUploadLog splits the bytes into lines again.
 */
#include "records/upload_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

TEST(UploadLog, LineColumns) {
  struct Case {
    const char* what;
    char letter;
    TransferRecord record;
    std::string line;
  };
  const Case cases[] = {
      {"every value inside its columns", 'B', {"PKZ204G.EXE", "202574", "04-02-94", "Ada", "0", "The archiver"},
       "B PKZ204G.EXE   202574 The archiver                               04-02-94"},
      {"wider values are written whole", 'A',
       {"LONGNAME.ZIPX", "12345678", "04-02-94", "Ada", "0", std::string(44, 'd')},
       "A LONGNAME.ZIPX12345678 " + std::string(44, 'd') + " 04-02-94"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(uploadLogLine(c.letter, c.record), c.line) << c.what;
  }
  // 74 is 2 for the letter, 12 for the name, 8 for the size, 1 blank, 42 for the description, 1
  // blank and 8 for the date.
  EXPECT_EQ(uploadLogLine('B', cases[0].record).size(), 74u);
}

TEST(UploadLog, NewestFirstKeepingAtMost81OlderLines) {
  const std::string fresh = "C NEW.TXT           12 New                                        04-05-94";
  // These lines have at least 51 characters, well over the 30 up to which a line is left out.
  auto old = [](int n) { return "A FILE" + std::to_string(n) + ".ZIP" + std::string(40, '.'); };
  std::vector<std::string> ninety;
  for (int n = 1; n <= 90; ++n) ninety.push_back(old(n));
  std::string kept = fresh + "\r\n";
  for (int n = 1; n <= 81; ++n) kept += old(n) + "\r\n";

  struct Case {
    const char* what;
    std::vector<std::string> oldLines;
    std::string bytes;
  };
  const Case cases[] = {
      {"the first upload", {}, fresh + "\r\n"},
      {"81 of 90 older lines read and kept", ninety, kept},
      {"lines of 30 characters or fewer left out", {old(1), std::string(30, 'x'), old(2)},
       fresh + "\r\n" + old(1) + "\r\n" + old(2) + "\r\n"},
      {"an empty line ends what is kept", {old(1), "", old(2)}, fresh + "\r\n" + old(1) + "\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatUploadLog(fresh, c.oldLines), c.bytes) << c.what;
    // Parsing must give the new line back first, whatever was kept behind it.
    EXPECT_EQ(parseUploadLog(c.bytes).front(), fresh) << c.what;
  }
  // CR LF and a bare LF both end a line, and the last line needs no end.
  EXPECT_EQ(parseUploadLog("one\r\ntwo\nthree"), (std::vector<std::string>{"one", "two", "three"}));
}

}  // namespace
}  // namespace orva
