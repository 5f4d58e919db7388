// DSZ.LOG as the board reads it: the last entry's status letter and the rate before "cps".
#include "records/driver_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using namespace std::string_literals;

// One log text and what must be read from it. The text may hold several lines, of which only the
// last that is not blank counts.
struct LogCase {
  const char* name;
  std::string text;
  // False only when the text has no entry at all; status and rate are then 0.
  bool found;
  char status;
  // A rate of 0 can mean a written 0, no "cps" in the entry, or no number where one is looked for.
  double rate;
  // True for the letters E and L in capitals, and also when no entry is found: an empty log does
  // not pass for a finished transfer.
  bool failed;
};

TEST(DriverLog, LastEntryTable) {
  // The rate is read from the five characters that start six before the first "cps". In "Z 123456
  // cps" that window is "23456", so the 1 is lost; in "Z  42 cps" it is "Z  42", which starts with
  // a letter and gives 0.
  const std::vector<LogCase> cases = {
      {"a Zmodem receive", "Z  46532  2400 bps  230 cps   0 errors     0 1024 TOOLS.ZIP -1\r\n", true, 'Z', 230, false},
      {"a Zmodem send", "z      5 14400 bps 1402 cps   0 errors     0 1024 ONE.ZIP -1\n", true, 'z', 1402, false},
      {"Xmodem and Ymodem letters", "x    128  2400 bps   11 cps\r\ny     10  2400 bps    9 cps\r\nX     12  2400 bps    7 cps\r\n", true, 'X', 7,
       false},
      {"an error", "E      0  2400 bps    0 cps   3 errors     0 1024 TOOLS.ZIP -1\r\n", true, 'E', 0, true},
      {"carrier lost", "L   1024  2400 bps  102 cps   0 errors     0 1024 TOOLS.ZIP -1\r\n", true, 'L', 102, true},
      {"only the last line counts", "E 0 0 bps 0 cps\r\nZ 9 2400 bps  240 cps\r\n", true, 'Z', 240, false},
      {"a success before a failure", "Z 9 2400 bps  240 cps\r\nL 9 2400 bps   12 cps\r\n", true, 'L', 12, true},
      {"blank lines after the entry", "Z 9 2400 bps  240 cps\r\n\r\n   \r\n\n", true, 'Z', 240, false},
      {"leading blanks skipped", "   Z 9 2400 bps  240 cps\r\n", true, 'Z', 240, false},
      {"no line end at the end", "Z 9 2400 bps  240 cps", true, 'Z', 240, false},
      {"the first cps", "Z   77 cps   88 cps\r\n", true, 'Z', 77, false},
      {"five characters, not more", "Z 123456 cps\r\n", true, 'Z', 23456, false},
      {"a fraction in the window", "Z  12.5 cps\r\n", true, 'Z', 12.5, false},
      {"no cps: rate 0", "Z 46532 2400 bps\r\n", true, 'Z', 0, false},
      {"fewer than 6 characters before cps", "Z 99cps\r\n", true, 'Z', 0, false},
      {"exactly 6 before: the window starts at the letter", "Z  42 cps\r\n", true, 'Z', 0, false},
      {"a comma: the entry is the text after it", "Z  100 bps, 50 cps x\r\n", true, '5', 0, false},
      {"lower-case e is no failure letter", "e 0 0 bps 0 cps\r\n", true, 'e', 0, false},
      {"an empty file", "", false, 0, 0, true},
      {"only line ends and blanks", "\r\n  \r\n\n", false, 0, 0, true},
  };
  for (const auto& c : cases) {
    DriverLog log = parseDriverLog(c.text);
    EXPECT_EQ(log.found, c.found) << c.name;
    EXPECT_EQ(log.status, c.status) << c.name;
    EXPECT_DOUBLE_EQ(log.rate, c.rate) << c.name;
    EXPECT_EQ(log.failed(), c.failed) << c.name;
  }
}

}  // namespace
}  // namespace orva
