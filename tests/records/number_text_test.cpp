/*
 * Pins two layouts of a number as text: a sign column, left blank from zero up, with or without a
 * trailing blank, and zeros in front up to a width.
 */
#include "records/number_text.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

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

}  // namespace
}  // namespace orva
