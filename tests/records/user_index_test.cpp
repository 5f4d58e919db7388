/*
 * Checks the sorted name index that leads from a typed name to a record number in the user file.
 * buildUserIndex reads 512-byte user records and writes 30-byte keys in upper-case name order;
 * searchUserIndex then fetches keys by number through a reader function and relies on that order.
 * keyRecordReadable and userIndexReadable tell whether key bytes can be used with a user file of a
 * given size.
 */
#include "records/user_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "records/user_record.h"

namespace orva {
namespace {

// Builds a user file in memory, one record for each name in the order given, so a name's record
// number is its place counted from 1. The name " " stands for a deleted user.
std::string userFileOf(const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& name : names) {
    UserRecord r;
    r.fields[userField::userName] = name;
    std::string record = name == " " ? blankUserRecordBytes() : *formatUserRecord(r);
    // Formatted records vary in length; blanks bring them to the fixed length on which record
    // numbers depend.
    record.resize(userRecordLength, ' ');
    bytes += record;
  }
  return bytes;
}

TEST(UserIndex, KeyRecordBytes) {
  struct Case {
    UserKey key;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {{"Ada Lovelace", 7}, std::string("Ada Lovelace\r\n7\r\n") + std::string(13, ' ')},
      {{"Abcdefghijklmnopqrstuvwxy", 3}, std::string("Abcdefghijklmnopqrstuvwxy\r\n3\r\n")},  // exactly 30
      {{"Abcdefghijklmnopqrstuvwxyz", 3}, std::nullopt},                                      // 31: no key
      {{"Abcdefghijklmnopqrstuvwx", 12}, std::string("Abcdefghijklmnopqrstuvwx\r\n12\r\n")},
  };
  for (const Case& c : cases) {
    // A key is the name, CR LF, the number and CR LF, filled with blanks to 30 bytes. Ada Lovelace
    // with 7 takes 12 + 2 + 1 + 2 = 17 and gets 13 blanks. The digits count too: 25 letters fit
    // with record 3 but would not with record 12.
    EXPECT_EQ(formatKeyRecord(c.key), c.bytes) << c.key.name;
    if (c.bytes) {
      UserKey back = parseKeyRecord(*c.bytes);
      EXPECT_EQ(back.name, c.key.name);
      EXPECT_EQ(back.recordNumber, c.key.recordNumber);
    }
  }
  // Records written by older tools end the number with blanks instead of a line end.
  EXPECT_EQ(parseKeyRecord("John Smith\r\n42          ").recordNumber, 42);
  // A damaged key file's runs of digits stop at a billion, without overflowing on the way there.
  EXPECT_EQ(parseKeyRecord("A\r\n4444444444\r\n").recordNumber, 1000000000);
  EXPECT_EQ(parseKeyRecord("A\r\n" + std::string(26, '9')).recordNumber, 1000000000);
  EXPECT_EQ(parseKeyRecord("A\r\n999999999\r\n").recordNumber, 999999999);
}

TEST(UserIndex, RebuildSortsByUpperCaseNameAndSkipsDeletedAndUnindexable) {
  std::string index = buildUserIndex(userFileOf(
      {"Zed Last", " ", "adam first", "Mary Jones", "Abcdefghijklmnopqrstuvwxyz Long", "MARY JONES"}));
  std::string expected;
  // Numbers are places in the user file, so the skipped records 2 and 5 leave gaps. The two
  // spellings of Mary Jones compare equal and stand in record order, 4 before 6.
  for (const UserKey& k : std::vector<UserKey>{{"adam first", 3}, {"Mary Jones", 4}, {"MARY JONES", 6}, {"Zed Last", 1}}) {
    expected += *formatKeyRecord(k);
  }
  EXPECT_EQ(index, expected);
  EXPECT_EQ(buildUserIndex(""), "");
  // A torn last record (shorter than 512 bytes) is not a record.
  EXPECT_EQ(buildUserIndex(userFileOf({"Zed Last"}) + "Half Record\r\n"), *formatKeyRecord({"Zed Last", 1}));
}

struct CountingIndex {
  std::string bytes;
  int reads = 0;
  int count() const { return static_cast<int>(bytes.size() / keyRecordLength); }
  std::function<std::string(int)> reader() {
    // The lambda holds this, so the index must outlive it. Keys are numbered from 1: key 2 starts
    // at byte 30.
    return [this](int k) {
      ++reads;
      return bytes.substr(static_cast<std::size_t>(k - 1) * keyRecordLength, keyRecordLength);
    };
  }
};

TEST(UserIndex, SearchIsAPrefixMatchInAnyCase) {
  CountingIndex index{buildUserIndex(userFileOf({"John Smith", "Ada Lovelace", "Zed Last", "Mary Jones"}))};
  struct Case {
    const char* typed;
    int record;
  };
  const Case cases[] = {
      {"JOHN SMITH", 1}, {"JOHN", 1}, {"JOHN SMITHSON", 0}, {"ADA LOVELACE", 2},
      {"ZED LAST", 3},   {"MARY JONES", 4}, {"NOBODY HERE", 0}, {"AAA", 0}, {"ZZZ", 0},
  };
  // The typed text has to be the start of a key: JOHN finds John Smith, JOHN SMITHSON finds
  // nothing and gives 0.
  for (const Case& c : cases) EXPECT_EQ(searchUserIndex(index.count(), index.reader(), c.typed), c.record) << c.typed;
  EXPECT_EQ(searchUserIndex(0, index.reader(), "JOHN"), 0);
}

TEST(UserIndex, SearchReadsOnlyLogarithmicallyManyKeys) {
  std::vector<std::string> names;
  // 7 and 100000 share no factor, so i * 7 % 100000 takes each value once and the file holds
  // 100000 different names out of order.
  for (int i = 0; i < 100000; ++i) names.push_back("User " + std::to_string(100000 + i * 7 % 100000));
  CountingIndex index{buildUserIndex(userFileOf(names))};
  ASSERT_EQ(index.count(), 100000);
  for (const char* typed : {"USER 100000", "USER 199999", "USER 150001", "USER 1", "NOBODY"}) {
    index.reads = 0;
    searchUserIndex(index.count(), index.reader(), typed);
    EXPECT_LE(index.reads, 17) << typed;  // ceil(log2(100000))
  }
  auto at = std::find(names.begin(), names.end(), "User 123456");
  ASSERT_NE(at, names.end());
  // 46208 * 7 ends in 23456, so User 123456 is at i = 46208 and the search must give 46209.
  EXPECT_EQ(searchUserIndex(index.count(), index.reader(), "USER 123456"), at - names.begin() + 1);
}

// What the start and the search take for a key file they can read, for a user file of 5 records.
TEST(UserIndex, ReadableKeyRecordsAndFiles) {
  struct Case {
    const char* what;
    std::string bytes;
    bool readable;
  };
  const std::string blanks(13, ' ');
  const Case records[] = {
      {"as the sort writes it", "Ada Lovelace\r\n5\r\n" + blanks, true},
      {"the number ended by blanks", "Ada Lovelace\r\n5" + blanks + "  ", true},
      {"exactly 30 bytes", "Abcdefghijklmnopqrstuvwxy\r\n3\r\n", true},
      {"record 0", "Ada Lovelace\r\n0\r\n" + blanks, false},
      {"past the user file", "Ada Lovelace\r\n6\r\n" + blanks, false},
      {"a record of 99999999999", "Ada Lovelace\r\n99999999999\r\n" + std::string(3, ' '), false},
      {"no number", "Ada Lovelace\r\n\r\n" + blanks + " ", false},
      {"no line end after the name", std::string("Ada Lovelace 5") + std::string(16, ' '), false},
      {"bytes after the number", "Ada Lovelace\r\n5\r\nxyz" + std::string(10, ' '), false},
      {"short", "Ada Lovelace\r\n5\r\n", false},
  };
  // With 5 user records a key must name 1 to 5, fill exactly 30 bytes and have nothing but blanks
  // after the number's end.
  for (const Case& c : records) EXPECT_EQ(keyRecordReadable(c.bytes, 5), c.readable) << c.what;

  std::string random;
  // 300 bytes make exactly ten keys, so the length alone gives no ground to refuse them.
  for (int i = 0; i < 300; ++i) random += static_cast<char>(i * 89 % 251);
  const std::string good = buildUserIndex(userFileOf({"Zed Last", "Ada Lovelace", "Mary Jones"}));
  const Case files[] = {
      {"an index as the sort writes it", good, true},
      {"an empty one", "", true},
      {"random bytes", random, false},
      {"a torn last record", good + "Bo", false},
      {"out of order", good.substr(30) + good.substr(0, 30), false},
      {"one unreadable record among good ones", good.substr(0, 30) + "Bo Li\r\n99999999999\r\n" + std::string(7, ' ') +
                                                    good.substr(30), false},
  };
  for (const Case& c : files) EXPECT_EQ(userIndexReadable(c.bytes, 3), c.readable) << c.what;
}

}  // namespace
}  // namespace orva
