/*
 * Checks the index that holds one number for each of the 26 message bases. Writing has one fixed
 * layout, a line per base, while reading accepts any mix of blanks and line ends between numbers.
 * Reading is all or nothing: a missing, malformed or out-of-range number gives no index at all
 * rather than a partly filled one.
 */
#include "records/message_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/record_samples.h"

namespace orva {
namespace {

using testing::indexBytes;
using testing::indexWith;

// The index and the bytes must match in both directions, so a row fits only if its numbers lie
// from 0 to 32767.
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
  // Writing does not check the range, but reading does, so this text does not come back.
  EXPECT_EQ(parseMessageIndex(indexBytes({{2, "-4 "}})), std::nullopt);
}

struct ParseCase {
  const char* what;
  std::string bytes;
  // Holds nothing when the text must be refused, which differs from an index full of zeros.
  std::optional<MessageIndex> index;
};

TEST(MessageIndex, ReadsNumbersSeparatedByBlanksAndLineEnds) {
  std::string oneLine, lfOnly;
  for (int k = 1; k <= 26; ++k) oneLine += std::to_string(k) + " ";
  for (int k = 1; k <= 26; ++k) lfOnly += std::to_string(k) + "\n";
  MessageIndex counting{};
  // Base k lies at position k - 1. A different number for each base shows up any shift or swap.
  for (int k = 1; k <= 26; ++k) counting[static_cast<std::size_t>(k - 1)] = k;
  // "-0" is accepted because its value is 0, while "-5" is refused. The twenty nines exceed even a
  // 64-bit integer, so the range check must hold for digits that overflow. Cutting five bytes off
  // the front removes one whole line and leaves 25 numbers.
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

}  // namespace
}  // namespace orva
