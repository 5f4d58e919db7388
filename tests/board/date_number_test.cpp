/*
 * Checks that dateToNumber reorders month-day-year text into year-month-day digits, so 04-02-94
 * becomes 940402, that blank or empty text comes back unchanged, and that non-dates then read as
 * zero.
 */
#include "board/date_number.h"

#include <gtest/gtest.h>

#include "records/numeric_value.h"

namespace orva {
namespace {

TEST(DateToNumber, TurnsMonthDayYearIntoYearMonthDay) {
  const std::pair<const char*, const char*> cases[] = {
      {"04-02-94", "940402"}, {"12-31-99", "991231"}, {"01-01-00", "000101"}, {" ", " "}, {"", ""},
  };
  for (const auto& [date, number] : cases) EXPECT_EQ(dateToNumber(date), number) << date;
}

TEST(DateToNumber, ANonDateHasTheValueZero) {
  for (const char* text : {" ", "", "?"}) EXPECT_EQ(wholeValue(dateToNumber(text)), 0) << text;
}

}  // namespace
}  // namespace orva
