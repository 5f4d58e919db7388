#include "platform/line_input.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// A history of the line in one string: a letter arrives, "|" is a write of the board, "<" the board
// reads a byte, "!" it drops what came before its last write, "#" it drops everything.
struct DropCase {
  const char* history;
  const char* left;   // what the board reads afterwards
};

const DropCase dropCases[] = {
    {"AB|CD!", "CD"},     // the answer after the question stays, the type-ahead goes
    {"AB|!", ""},
    {"AB!", "AB"},        // nothing written since it arrived: nothing is type-ahead
    {"AB|C|D!", "D"},     // only the last write counts
    {"AB|<C!", "C"},      // what was read is no longer there to drop
    {"AB|<<<C!", "C"},    // reading more than there was
    {"AB|!CD!", "CD"},    // a second drop without a write in between drops nothing
    {"AB|CD#E!", "E"},    // after the full drop nothing is left from before
    {"AB|CD#", ""},
};

TEST(LineInput, DropsOnlyWhatArrivedBeforeTheLastWrite) {
  for (const DropCase& c : dropCases) {
    LineInput input;
    for (const char* p = c.history; *p; ++p) {
      switch (*p) {
        case '|': input.markWrite(); break;
        case '<': input.take(); break;
        case '!': input.dropBeforeWrite(); break;
        case '#': input.clear(); break;
        default: input.add(std::string(1, *p));
      }
    }
    EXPECT_EQ(input.size(), std::string(c.left).size()) << c.history;
    EXPECT_EQ(input.takeAll(), c.left) << c.history;
    EXPECT_TRUE(input.empty()) << c.history;
  }
}

TEST(LineInput, GivesBytesInOrderAsUnsignedValues) {
  LineInput input;
  EXPECT_EQ(input.take(), -1);
  input.add("a\xff");
  input.add("b");
  EXPECT_EQ(input.take(), 'a');
  EXPECT_EQ(input.take(), 0xff);
  EXPECT_EQ(input.take(), 'b');
  EXPECT_EQ(input.take(), -1);
}

}  // namespace
}  // namespace orva
