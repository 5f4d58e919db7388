#include "messaging/message_index.h"

#include <gtest/gtest.h>

#include "support/sim_board.h"

namespace orva {
namespace {

// 26 lines " 0 " with the given lines in between: {3, " 1 "} is line 3.
std::string indexBytes(std::initializer_list<std::pair<int, const char*>> lines = {}) {
  std::string bytes;
  for (int k = 1; k <= 26; ++k) {
    const char* line = " 0 ";
    for (const auto& [at, text] : lines) {
      if (at == k) line = text;
    }
    bytes += std::string(line) + "\r\n";
  }
  return bytes;
}

MessageIndex indexWith(std::initializer_list<std::pair<int, int>> entries) {
  MessageIndex index{};
  for (const auto& [base, value] : entries) index[static_cast<std::size_t>(base - 1)] = value;
  return index;
}

struct FormatCase {
  const char* what;
  MessageIndex index;
  std::string bytes;
};

TEST(MessageIndex, BytesBothWays) {
  const FormatCase cases[] = {
      {"fresh", MessageIndex{}, indexBytes()},
      {"one post to base C", indexWith({{3, 1}}), indexBytes({{3, " 1 "}})},
      {"first and last bases, the highest number", indexWith({{1, 250}, {26, 32767}}),
       indexBytes({{1, " 250 "}, {26, " 32767 "}})},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(formatMessageIndex(c.index), c.bytes) << c.what;
    EXPECT_EQ(parseMessageIndex(c.bytes), c.index) << c.what;
  }
  // A negative number keeps its sign in the blank's place, but is no number a base can have.
  EXPECT_EQ(formatMessageIndex(indexWith({{2, -4}})), indexBytes({{2, "-4 "}}));
  EXPECT_EQ(parseMessageIndex(indexBytes({{2, "-4 "}})), std::nullopt);
}

struct ParseCase {
  const char* what;
  std::string bytes;
  std::optional<MessageIndex> index;
};

TEST(MessageIndex, ReadsNumbersSeparatedByBlanksAndLineEnds) {
  std::string oneLine, lfOnly;
  for (int k = 1; k <= 26; ++k) oneLine += std::to_string(k) + " ";
  for (int k = 1; k <= 26; ++k) lfOnly += std::to_string(k) + "\n";
  MessageIndex counting{};
  for (int k = 1; k <= 26; ++k) counting[static_cast<std::size_t>(k - 1)] = k;
  const ParseCase cases[] = {
      {"all on one line", oneLine, counting},
      {"LF line ends without blanks", lfOnly, counting},
      {"extra lines after the 26th are not read", indexBytes() + " 9 \r\n", MessageIndex{}},
      {"a sign before the digits", indexBytes({{4, "+7"}, {5, "-0"}}), indexWith({{4, 7}})},
      {"the highest number", indexBytes({{6, "32767"}}), indexWith({{6, 32767}})},
      {"25 numbers", indexBytes().substr(5), std::nullopt},
      {"empty", "", std::nullopt},
      {"a line that is not a number", indexBytes({{3, "three"}}), std::nullopt},
      {"digits with more after them", indexBytes({{3, "12x"}}), std::nullopt},
      {"a sign alone", indexBytes({{3, "-"}}), std::nullopt},
      {"below 0", indexBytes({{3, "-5"}}), std::nullopt},
      {"past the highest number", indexBytes({{3, "32768"}}), std::nullopt},
      {"far past it", indexBytes({{3, "99999999999999999999"}}), std::nullopt},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(parseMessageIndex(c.bytes), c.index) << c.what;
}

TEST(MessageIndex, MissingFileIsCreatedWithZerosAndTheFirstNumberIsOne) {
  SimBoard s;
  EXPECT_EQ(readMessageIndex(s.board), MessageIndex{});
  EXPECT_EQ(s.board.files().readAll("INDEX.MSB"), indexBytes());
  s.board.files().remove("INDEX.MSB");
  EXPECT_EQ(allocateMessageNumber(s.board, 1), 1);
  EXPECT_EQ(s.board.files().readAll("INDEX.MSB"), indexBytes({{1, " 1 "}}));
}

TEST(MessageIndex, AllocationRaisesOneEntryAndRewritesTheWholeFile) {
  SimBoard s;
  s.board.files().writeAll("INDEX.MSB", "3 7\r\n" + indexBytes().substr(10) + "junk after the numbers");
  EXPECT_EQ(allocateMessageNumber(s.board, 2), 8);
  EXPECT_EQ(allocateMessageNumber(s.board, 2), 9);
  EXPECT_EQ(allocateMessageNumber(s.board, 26), 1);
  EXPECT_EQ(s.board.files().readAll("INDEX.MSB"), indexBytes({{1, " 3 "}, {2, " 9 "}, {26, " 1 "}}));
}

TEST(MessageIndex, ABaseAtTheHighestNumberRefusesAndTheIndexStays) {
  SimBoard s;
  s.connectCaller();
  const std::string before = indexBytes({{3, " 32767 "}, {4, " 32766 "}});
  s.board.files().writeAll("INDEX.MSB", before);
  EXPECT_FALSE(messageBaseHasRoom(s.board, 3));
  EXPECT_EQ(allocateMessageNumber(s.board, 3), 0);
  EXPECT_EQ(s.callerText(), "\r\nSorry, this message base is full.\r\n\r\nSorry, this message base is full.\r\n");
  EXPECT_EQ(s.board.files().readAll("INDEX.MSB"), before);
  EXPECT_TRUE(messageBaseHasRoom(s.board, 4));
  EXPECT_EQ(allocateMessageNumber(s.board, 4), 32767);
  EXPECT_EQ(allocateMessageNumber(s.board, 4), 0);
}

}  // namespace
}  // namespace orva
