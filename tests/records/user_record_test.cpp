/*
 * Checks a user record's way between its struct and the text lines in the file. formatUserRecord
 * writes 17 text fields and then 26 last-read numbers, one to a line, and refuses what cannot fit;
 * parseUserRecord takes the same 43 lines back and accepts short or damaged input.
 */
#include "records/user_record.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

UserRecord sampleRecord() {
  UserRecord r;
  const char* texts[] = {"Ada Lovelace", "Analyst", "London", "UK", "Engines", "044", "123-4567",
                         "$y$j9T$salt$hash", "ABC12", "AB", "12-21-26", "3", "1", "20", "0", "4096",
                         "17"};
  // Both arrays are used from index 1, so text i - 1 belongs to field i.
  for (int i = 1; i <= 17; ++i) r.fields[i] = texts[i - 1];
  // Slot 1 holds the largest 16-bit value and the others all differ, so a shifted or swapped line
  // shows up.
  for (int i = 1; i <= 26; ++i) r.lastRead[i] = static_cast<std::int16_t>(i == 1 ? 32767 : i - 1);
  return r;
}

// Spelled out apart from formatUserRecord, so the test compares against bytes the formatter had no
// part in.
std::string sampleBytes() {
  std::string b =
      "Ada Lovelace\r\nAnalyst\r\nLondon\r\nUK\r\nEngines\r\n044\r\n123-4567\r\n$y$j9T$salt$hash\r\n"
      "ABC12\r\nAB\r\n12-21-26\r\n3\r\n1\r\n20\r\n0\r\n4096\r\n17\r\n32767\r\n";
  for (int i = 2; i <= 26; ++i) b += std::to_string(i - 1) + "\r\n";
  return b;
}

TEST(UserRecord, FormatsFortyThreeLinesAndReadsThemBack) {
  auto bytes = formatUserRecord(sampleRecord());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, sampleBytes());
  UserRecord back = parseUserRecord(*bytes);
  EXPECT_EQ(back.fields, sampleRecord().fields);
  EXPECT_EQ(back.lastRead, sampleRecord().lastRead);
}

TEST(UserRecord, ParsesTheTableOfLineForms) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string line1, line17;
    int lastRead1, lastRead26;
  };
  std::string seventeen;
  for (int i = 1; i <= 17; ++i) seventeen += "T" + std::to_string(i) + "\r\n";
  std::string zeros;
  // 25 zeros leave room for one number under test in front. Where the last number is tested too,
  // substr(3) drops one zero line, giving 1 + 24 + 1 = 26.
  for (int i = 1; i <= 25; ++i) zeros += "0\r\n";
  const Case cases[] = {
      // An old longer content after the 43rd line is never read.
      {"old tail ignored", seventeen + "5\r\n" + zeros + "LEFTOVER\r\nMORE\r\n", "T1", "T17", 5, 0},
      {"not a number reads 0", seventeen + "abc\r\n" + zeros.substr(3) + "x9\r\n", "T1", "T17", 0, 0},
      {"number with trailing text", seventeen + "12ab\r\n" + zeros.substr(3) + " 7\r\n", "T1", "T17", 12, 7},
      {"out of 16-bit range is clamped", seventeen + "99999\r\n" + zeros, "T1", "T17", 32767, 0},
      {"short record: missing lines empty", "Only\r\n", "Only", "", 0, 0},
      {"deleted record", blankUserRecordBytes(), " ", " ", 0, 0},
  };
  for (const Case& c : cases) {
    UserRecord r = parseUserRecord(c.bytes);
    EXPECT_EQ(r.fields[userField::userName], c.line1) << c.name;
    EXPECT_EQ(r.fields[userField::minutesToday], c.line17) << c.name;
    EXPECT_EQ(r.lastRead[1], c.lastRead1) << c.name;
    EXPECT_EQ(r.lastRead[26], c.lastRead26) << c.name;
  }
}

TEST(UserRecord, BlankRecordIsFiftySingleBlankLines) {
  // 50 lines of 3 bytes make 150, more than the 43 lines a record is read from, so the text fields
  // read as one blank and the numbers as 0.
  std::string expected;
  for (int i = 0; i < 50; ++i) expected += " \r\n";
  EXPECT_EQ(blankUserRecordBytes(), expected);
  EXPECT_TRUE(isDeletedUserRecord(parseUserRecord(blankUserRecordBytes())));
  EXPECT_FALSE(isDeletedUserRecord(sampleRecord()));
}

TEST(UserRecord, RefusesContentBeyondFiveHundredTwelveBytes) {
  UserRecord r;
  for (int i = 1; i <= 17; ++i) r.fields[i] = "0";
  // 17 x 3 + 26 x 3 = 129 bytes with one-character lines; field 2 gets the rest of the 512 exactly.
  r.fields[userField::answer2] = std::string(512 - 129 + 1, 'x');
  auto exact = formatUserRecord(r);
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->size(), 512u);
  r.fields[userField::answer2] += "x";
  // At 513 bytes there is no result at all, rather than a record cut short.
  EXPECT_FALSE(formatUserRecord(r));
}

TEST(UserRecord, NegativeLastReadIsStoredAsZero) {
  UserRecord r;
  r.lastRead[3] = -4;
  auto bytes = formatUserRecord(r);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(parseUserRecord(*bytes).lastRead[3], 0);
  EXPECT_EQ(bytes->find('-'), std::string::npos);
}

}  // namespace
}  // namespace orva
