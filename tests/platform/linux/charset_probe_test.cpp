/*
 * Checks the probe that finds out a terminal's character set by sending it a question and
 * comparing the two cursor positions it reports. Start gives the question, take sorts each read
 * into reports and typing, and verdict and erase then follow from the positions. The caller may be
 * typing meanwhile, so whatever is not a report has to come out unchanged and in order. The clock
 * is passed in as plain seconds, so no test waits.
 */
#include "platform/linux/charset_probe.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orva {
namespace {

// Blanks one column for each byte of the question, for the cases where the reports do not tell how
// wide the glyphs were.
const std::string lineErase = "\r" + std::string(CharsetProbe::question.size(), ' ') + "\r";

// A terminal's answers as they reach the probe, read by read, all within its patience.
struct Case {
  const char* name;
  std::vector<std::string> reads;
  std::optional<Charset> verdict;
  std::string erase;
  std::string typed = "";   // what is left for the board
};

TEST(CharsetProbe, TerminalsTable) {
  // Columns 7 and 10 in one row are three apart, one for each UTF-8 byte of U+FEFF shown as a
  // glyph of its own, hence CP437. A distance of 0 or 1 means UTF-8; 2 means neither, but still
  // tells how much to erase.
  const std::vector<Case> cases = {
      {"UTF-8, U+FEFF without width", {"\x1b[5;1R\x1b[5;1R"}, Charset::utf8, ""},
      {"UTF-8, U+FEFF one column wide", {"\x1b[5;1R", "\x1b[5;2R"}, Charset::utf8, "\b \b"},
      {"8-bit: three glyphs", {"\x1b[12;7R\x1b[12;10R"}, Charset::cp437, "\b\b\b   \b\b\b"},
      {"no answer", {}, std::nullopt, lineErase},
      {"one answer", {"\x1b[5;1R"}, std::nullopt, lineErase},
      {"the glyphs wrapped to the next row", {"\x1b[24;79R\x1b[25;2R"}, std::nullopt, lineErase},
      {"two columns tell neither", {"\x1b[3;1R\x1b[3;3R"}, std::nullopt, "\b\b  \b\b"},
      {"answers a byte a read", {"\x1b", "[", "1", ";", "1", "R", "\x1b", "[", "1", ";", "4", "R"}, Charset::cp437,
       "\b\b\b   \b\b\b"},
      {"keys typed between and around the answers", {"ab\x1b[5;1Rc", "\x1b[5;4Rd"}, Charset::cp437, "\b\b\b   \b\b\b", "abcd"},
      {"escapes that are no answer pass whole", {"\x1b[A\x1b\x1b[2;1R\x1bO", "P\x1b[2;1R"}, Charset::utf8, "", "\x1b[A\x1b\x1bOP"},
      {"a report with a number too long is typing", {"\x1b[12345;1R"}, std::nullopt, lineErase, "\x1b[12345;1R"},
      {"a third report is not the probe's", {"\x1b[1;1R\x1b[1;1R\x1b[1;1R"}, Charset::utf8, "", "\x1b[1;1R"},
  };
  for (const Case& c : cases) {
    CharsetProbe probe;
    std::string sent;
    probe.start(100, sent);
    EXPECT_EQ(sent, CharsetProbe::question) << c.name;
    std::string typed;
    for (const std::string& read : c.reads) probe.take(read, 100.5, typed);
    EXPECT_EQ(probe.verdict(), c.verdict) << c.name;
    std::string erase;
    probe.erase(erase);
    EXPECT_EQ(erase, c.erase) << c.name;
    EXPECT_EQ(typed, c.typed) << c.name;
  }
}

TEST(CharsetProbe, PatienceAndLateAnswers) {
  CharsetProbe probe;
  std::string sent, typed;
  probe.start(10, sent);
  EXPECT_DOUBLE_EQ(probe.deadline(), 10 + CharsetProbe::patience);
  EXPECT_FALSE(probe.patienceOver(11.4));
  // Started at 10, the probe is still patient after 1.4 seconds and no longer after 1.5.
  EXPECT_TRUE(probe.patienceOver(11.5));
  // An answer after the patience, while the board answers the call, is still taken out.
  probe.take("x\x1b[3;1", 14, typed);
  EXPECT_EQ(typed, "x") << "the start of a report waits for the rest";
  EXPECT_FALSE(probe.finished(14));
  probe.take("R", 14.1, typed);
  EXPECT_EQ(typed, "x");
  EXPECT_FALSE(probe.finished(14.1)) << "one answer is still owed";
  // Later than that, what looks like one is a key (Shift-F3) and reaches the board.
  probe.take("\x1b[1;2R", 16.6, typed);
  EXPECT_EQ(typed, "x\x1b[1;2R");
  EXPECT_TRUE(probe.finished(16.6));
  // Only one report was counted, and a width takes two positions.
  EXPECT_EQ(probe.verdict(), std::nullopt);
}

TEST(CharsetProbe, AnEscapeHeldWhenAnswersStopComingGoesOnWithTheNextRead) {
  CharsetProbe probe;
  std::string sent, typed;
  probe.start(0, sent);
  probe.take("\x1b", 1, typed);
  EXPECT_EQ(typed, "");
  // The held escape may be the caller's key, so the probe is not finished until it has been passed
  // on.
  EXPECT_FALSE(probe.finished(7));
  probe.take("x", 7, typed);
  EXPECT_EQ(typed, "\x1bx");
  EXPECT_TRUE(probe.finished(7));
}

}  // namespace
}  // namespace orva
