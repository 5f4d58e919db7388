/*
 * Checks by table how text turns into numbers and how counts grow at the edge of their range.
 * Reading takes the digits at the front and gives 0 where there are none. The readers then differ
 * in what they do with a fraction and in the range they hold the result to, so texts such as 2.5
 * and 40000 are the telling ones.
 */
#include "records/numeric_value.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

TEST(NumericValue, ReadsLeadingDigitsLikeTheBoardAlwaysHas) {
  const struct {
    const char* text;
    double value;
    int whole;
  } cases[] = {
      {"", 0, 0},          {"2", 2, 2},           {" 2", 2, 2},         {"  128 ", 128, 128},
      {"2 rings", 2, 2},   {"COM2", 0, 0},        {"-5", -5, -5},       {"+7", 7, 7},
      {"2.5", 2.5, 3},     {".5", 0.5, 1},        {"14400", 14400, 14400}, {"12abc", 12, 12},
      {"- 3", 0, 0},       {"99999999999999", 99999999999999.0, 2147483647},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << '"' << c.text << '"';
    // The whole value rounds where the double keeps its fraction: 2.5 gives 3 and .5 gives 1.
    EXPECT_EQ(wholeValue(c.text), c.whole) << '"' << c.text << '"';
  }
}

TEST(SixteenBitValue, HoldsTheWholeValueInsideTheOldIntegerRange) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"25", 25}, {"", 0}, {"-3", -3}, {"32767", 32767}, {"40000", 32767}, {"-99999999999", -32768}, {"2.5", 3}};
  // 40000 stops at 32767 instead of wrapping round to a negative number.
  for (const auto& c : cases) EXPECT_EQ(sixteenBitValue(c.text), c.value) << '"' << c.text << '"';
}

// Counts read from files are raised without overflowing: a damaged file's huge count stays at the top.
TEST(CappedSum, HoldsCountsInsideTheIntRange) {
  const struct {
    long long count, amount;
    int sum;
  } cases[] = {
      {4, 1, 5},          {0, 0, 0},         {2147483646, 1, 2147483647}, {2147483647, 1, 2147483647},
      {-2147483648, -1, -2147483648},        {-5, 3, -2},                 {2147483647, -1, 2147483646},
  };
  for (const auto& c : cases) EXPECT_EQ(cappedSum(c.count, c.amount), c.sum) << c.count << " + " << c.amount;
  // countPlus reads and returns text: an empty count stands for 0, so adding 1 gives 1.
  EXPECT_EQ(countPlus("4", 1), "5");
  EXPECT_EQ(countPlus("", 1), "1");
  EXPECT_EQ(countPlus("99999999999999", 1), "2147483647");
  EXPECT_EQ(countPlus("25", 59), "84");
}

// Record files keep the old reader's integer rule: no fraction, no tabs, a 16-bit range.
TEST(IntegerFieldValue, ReadsASixteenBitIntegerLikeTheOldFileReader) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"", 0},        {"7", 7},           {" -12", -12},     {"+5", 5},          {"3.7", 3},
      {"\t5", 0},     {"12abc", 12},      {"32767", 32767},  {"40000", 32767},   {"-40000", -32768},
      {"99999999999999", 32767},          {"- 3", 0},
  };
  // A fraction is cut here, 3.7 to 3, where sixteenBitValue rounds 2.5 to 3.
  for (const auto& c : cases) EXPECT_EQ(integerFieldValue(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace orva
