/*
 * Checks how a text is centred on eighty columns: centreColumn gives the count of blanks and
 * centred puts them before the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "terminal/output.h"

namespace orva {
namespace {

TEST(CentreColumn, BlanksBeforeATextToCentreItOnEightyColumns) {
  EXPECT_EQ(centreColumn(""), 40);
  // (80 - 3) / 2 is 38.5, and the half blank is dropped.
  EXPECT_EQ(centreColumn("abc"), 38);
  EXPECT_EQ(centreColumn(std::string(79, 'x')), 0);
  EXPECT_EQ(centreColumn(std::string(80, 'x')), 0);
  EXPECT_EQ(centreColumn(std::string(100, 'x')), 0);   // never a negative count of blanks
  EXPECT_EQ(centred("abc"), std::string(38, ' ') + "abc");
  EXPECT_EQ(centred(std::string(81, 'x')), std::string(81, 'x'));
}

}  // namespace
}  // namespace orva
