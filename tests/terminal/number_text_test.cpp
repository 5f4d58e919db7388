/*
 * Checks the small helpers that turn numbers into text and centre text on 80 columns.
 */
#include <gtest/gtest.h>

#include <string>

#include "terminal/output.h"

namespace orva {
namespace {

// The leading blank is the place of the sign, so a negative number has a minus there instead.
TEST(NumberText, ListItemsCarryBothBlanksTextTheLeadingOneOnly) {
  EXPECT_EQ(numberItem(5), " 5 ");
  EXPECT_EQ(numberItem(0), " 0 ");
  EXPECT_EQ(numberItem(-5), "-5 ");
  EXPECT_EQ(numberText(12345), " 12345");
  EXPECT_EQ(numberText(-1), "-1");
}

TEST(NumberText, ZeroFilledToAFixedWidth) {
  EXPECT_EQ(zeroFilled(12, 5), "00012");
  EXPECT_EQ(zeroFilled(32767, 5), "32767");
  EXPECT_EQ(zeroFilled(7, 3), "007");
  EXPECT_EQ(zeroFilled(12345, 4), "12345");   // wider numbers are never cut
}

// Half of the free columns, rounded down: "abc" leaves 77 and gets 38 blanks. From 79 characters
// on the result is 0.
TEST(CentreColumn, BlanksBeforeATextToCentreItOnEightyColumns) {
  EXPECT_EQ(centreColumn(""), 40);
  EXPECT_EQ(centreColumn("abc"), 38);
  EXPECT_EQ(centreColumn(std::string(79, 'x')), 0);
  EXPECT_EQ(centreColumn(std::string(80, 'x')), 0);
  EXPECT_EQ(centreColumn(std::string(100, 'x')), 0);   // never a negative count of blanks
  EXPECT_EQ(centred("abc"), std::string(38, ' ') + "abc");
  EXPECT_EQ(centred(std::string(81, 'x')), std::string(81, 'x'));
}

}  // namespace
}  // namespace orva
