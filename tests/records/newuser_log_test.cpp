#include "records/newuser_log.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

TEST(NewUserLog, LineColumns) {
  struct Case {
    NewUserLogEntry entry;
    std::string line;
  };
  const Case cases[] = {
      {{"Ada Lovelace", "London", "UK", "12-22-26", "10:05"},
       "Ada Lovelace         London/UK               12-22-26 - 10:05\r\n"},
      // The padding assumes two letters of state: a longer state moves the date along.
      {{"Bo Li", "Ho", "NSW", "12-22-26", "23:59"},
       "Bo Li                Ho/NSW                   12-22-26 - 23:59\r\n"},
      // Name and city are cut to 21 so the padding is never negative.
      {{"Maximilian Featherstonehaugh", "Llanfairpwllgwyngyllgogery", "WA", "01-01-27", "00:00"},
       "Maximilian FeatherstoLlanfairpwllgwyngyllg/WA01-01-27 - 00:00\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatNewUserLogLine(c.entry), c.line) << c.entry.name;
  EXPECT_EQ(formatNewUserLogLine(cases[0].entry).size(), 61u + 2);
}

}  // namespace
}  // namespace orva
