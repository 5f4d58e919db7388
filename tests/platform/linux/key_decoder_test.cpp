/*
 * Feeds terminal input to KeyDecoder and checks the PC key codes that come out. Bytes go in
 * through feed, which may stop in the middle of a sequence or character, and nextKey hands out the
 * finished keys in order. What is still incomplete stays pending until more bytes arrive or
 * flushPending releases it as typed.
 */
#include "platform/linux/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keys.h"

namespace orva {
namespace {

std::vector<int> decode(const std::string& bytes, bool flush = true) {
  KeyDecoder decoder;
  decoder.feed(bytes);
  // A lone ESC looks the same as the start of a sequence, so without the flush it would stay
  // pending and be missing from the result.
  if (flush) decoder.flushPending();
  std::vector<int> keys;
  // Stops at a negative value, not at 0, because 0 is a real result: it introduces an extended
  // key.
  for (int k = decoder.nextKey(); k >= 0; k = decoder.nextKey()) keys.push_back(k);
  return keys;
}

std::vector<int> ext(int scanCode) { return {0, scanCode}; }

TEST(KeyDecoder, XtermSequencesBecomePcKeys) {
  struct Case {
    std::string bytes;
    std::vector<int> keys;
  };
  using namespace keys;
  // The number after the semicolon is the modifier: F10 gives 93 with 2 (Shift), 103 with 5 (Ctrl)
  // and AltF10 with 3 (Alt), while Ctrl-Right stays plain Right. Unknown sequences vanish whole,
  // but a carriage return that breaks one off is kept as a key.
  for (const Case& c : {
           Case{"a", {'a'}}, Case{"\r", {13}}, Case{"\x7f", {127}}, Case{"\b", {8}}, Case{"\x03", {3}},
           Case{"\x1bOP", ext(F1)}, Case{"\x1bOQ", ext(F2)}, Case{"\x1bOR", ext(F3)}, Case{"\x1bOS", ext(F4)},
           Case{"\x1b[11~", ext(F1)}, Case{"\x1b[14~", ext(F4)}, Case{"\x1b[[A", ext(F1)}, Case{"\x1b[[E", ext(F5)},
           Case{"\x1b[15~", ext(F5)}, Case{"\x1b[17~", ext(F6)}, Case{"\x1b[18~", ext(F7)},
           Case{"\x1b[19~", ext(F8)}, Case{"\x1b[20~", ext(F9)}, Case{"\x1b[21~", ext(F10)},
           Case{"\x1b[21;3~", ext(AltF10)}, Case{"\x1b\x1b[21~", ext(AltF10)}, Case{"\x1b[1;3P", ext(104)},
           Case{"\x1b[21;2~", ext(93)}, Case{"\x1b[21;5~", ext(103)},
           Case{"\x1b[A", ext(Up)}, Case{"\x1b[B", ext(Down)}, Case{"\x1b[C", ext(Right)}, Case{"\x1b[D", ext(Left)},
           Case{"\x1bOA", ext(Up)}, Case{"\x1bOD", ext(Left)}, Case{"\x1b[1;5C", ext(Right)},
           Case{"\x1b[H", ext(Home)}, Case{"\x1bOH", ext(Home)}, Case{"\x1b[1~", ext(Home)}, Case{"\x1b[7~", ext(Home)},
           Case{"\x1b[F", ext(End)}, Case{"\x1bOF", ext(End)}, Case{"\x1b[4~", ext(End)}, Case{"\x1b[8~", ext(End)},
           Case{"\x1b[5~", ext(PgUp)}, Case{"\x1b[6~", ext(PgDn)}, Case{"\x1b[2~", ext(Ins)}, Case{"\x1b[3~", ext(Del)},
           Case{"\x1b", {27}}, Case{"\x1b\x1b", {27, 27}}, Case{"\x1bx", {27, 'x'}},
           Case{"\x1b[23~", ext(133)}, Case{"\x1b[24~", ext(134)}, Case{"\x1b[Z", ext(15)},
           Case{"\x1b[99~", {}}, Case{"\x1b[M", {}}, Case{"\x1b[1\r", {13}},
           Case{"ab\x1b[Acd", {'a', 'b', 0, Up, 'c', 'd'}}, Case{"\x1bOP\x1bOP", {0, F1, 0, F1}},
       }) {
    EXPECT_EQ(decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoder, Utf8CharactersBecomeCodePage437) {
  struct Case {
    std::string bytes;
    std::vector<int> keys;
  };
  // Valid characters that code page 437 lacks, such as the euro sign, give no key. Bytes that do
  // not form valid UTF-8 pass through unchanged, so a lone 0xE9 stays 0xE9.
  for (const Case& c : {Case{"\u00e9", {0x82}}, Case{"\u00fc", {0x81}}, Case{"\u00a3", {0x9C}},
                        Case{"\u2588", {0xDB}}, Case{"\u03c0", {0xE3}}, Case{"a\u00e9b", {'a', 0x82, 'b'}},
                        Case{"\u20ac", {}}, Case{"\U0001F600", {}}, Case{"\xe9", {0xE9}},
                        Case{"\xc3(", {0xC3, '('}}, Case{"\xc3", {0xC3}}}) {
    EXPECT_EQ(decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
  }
  KeyDecoder split;
  // Two of the three bytes of U+2588; no key may appear until the last one arrives.
  split.feed("\xe2\x96");
  EXPECT_FALSE(split.hasKey());
  split.feed("\x88");
  EXPECT_EQ(split.nextKey(), 0xDB);
}

TEST(KeyDecoder, EscapeWaitsForTheRestOfItsSequence) {
  KeyDecoder decoder;
  decoder.feed("x\x1b");
  EXPECT_EQ(decoder.nextKey(), 'x');
  EXPECT_EQ(decoder.nextKey(), -1);
  EXPECT_TRUE(decoder.hasPending());
  decoder.feed("[2");
  EXPECT_EQ(decoder.nextKey(), -1);
  decoder.feed("1~");
  EXPECT_FALSE(decoder.hasPending());
  // F10 comes out as two values, the 0 and then its scan code, although its sequence arrived in
  // three pieces.
  EXPECT_EQ(decoder.nextKey(), 0);
  EXPECT_EQ(decoder.nextKey(), keys::F10);
}

TEST(KeyDecoder, UnfinishedSequenceFlushedAsTyped) {
  // ESC [ typed by hand, then nothing: the keys are ESC and "[".
  EXPECT_EQ(decode("\x1b["), (std::vector<int>{27, '['}));
  EXPECT_EQ(decode("\x1bO"), (std::vector<int>{27, 'O'}));
}

}  // namespace
}  // namespace orva
