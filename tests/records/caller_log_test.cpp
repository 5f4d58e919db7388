/*
 * Checks the exact text of a caller log line and what remains of an old log once a new line is put
 * in front of it. Both tests compare whole strings or byte counts, so a shift by a single blank
 * fails.
 */
#include "records/caller_log.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

TEST(CallerLog, LineColumns) {
  struct Case {
    CallerLogEntry entry;
    std::string line;
  };
  const Case cases[] = {
      {{"Ada Lovelace", "London", "UK", "10:05", "10:47", "12-22-26", "14400", 42},
       "Ada Lovelace        London, UK          10:05/10:47  12-22-26 14400   42"},
      {{"Bo Li", "Ho", "NY", "23:58", "00:03", "12-23-26", "2400", 0},
       "Bo Li               Ho, NY              23:58/00:03  12-23-26  2400    0"},
      // The city is cut to 16 characters before ", " and the state.
      {{"Jo Doe", "Saint Petersburgh", "FL", "01:00", "01:02", "01-01-27", "1200", 2},
       "Jo Doe              Saint Petersburg, FL01:00/01:02  01-01-27  1200    2"},
      // Too long for the columns: cut to 20 each, never pushing the columns along.
      {{"Maximilian Featherstonehaugh", "Saint Petersburgh", "Florida", "01:00", "03:00", "01-01-27", "9600", 120},
       "Maximilian FeatherstSaint Petersburg, Fl01:00/03:00  01-01-27  9600  120"},
      // Numbers wider than their columns are written whole.
      {{"Al Bo", "X", "Y", "00:00", "23:59", "01-01-27", "115200", 1439},
       "Al Bo               X, Y                00:00/23:59  01-01-27 115200  1439"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatCallerLogLine(c.entry), c.line) << c.entry.name;
  // The columns add up to 72: 20 for the name, 20 for the place, 11 for the two times, 2 blanks, 8
  // for the date, a blank and 5 for the rate, 2 blanks and 3 for the last number.
  EXPECT_EQ(formatCallerLogLine(cases[0].entry).size(), 72u);
}

TEST(CallerLog, RewriteKeepsNewestFirstBoundedAndDropsShortLines) {
  // An old line needs at least 31 characters to be kept. The new line is exempt, as "NEW" shows.
  std::string longLine(31, 'a');
  std::string shortLine(30, 'b');
  EXPECT_EQ(rewriteCallerLog("NEW", {}, 101), "NEW\r\n");
  EXPECT_EQ(rewriteCallerLog("NEW", {longLine, shortLine, "", longLine + "c"}, 101),
            "NEW\r\n" + longLine + "\r\n" + longLine + "c\r\n");
  std::vector<std::string> full(150, longLine);
  // The marked lines stand on either side of the bound: index 100 is the 101st old line and stays,
  // index 101 goes.
  full[100] = longLine + "100";
  full[101] = longLine + "101";
  std::string bytes = rewriteCallerLog("NEW", full, 101);
  EXPECT_EQ(bytes.size(), 5 + 101 * 33 + 3u);
  EXPECT_NE(bytes.find(longLine + "100\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find(longLine + "101"), std::string::npos);
}

}  // namespace
}  // namespace orva
