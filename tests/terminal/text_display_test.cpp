/*
 * Drives the paged display of texts to a caller on the simulated line and checks what both screens
 * got. A test connects the caller, writes a file or sets the page count, and lines up the caller's
 * keys on the virtual clock. This must come before the display call, which returns only when the
 * listing has ended, been aborted or thrown HangUp. The outcome is then read from callerText(),
 * localText() and the flags and page count in b.display.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/board_exits.h"
#include "terminal/input.h"
#include "terminal/text_display.h"
#include "terminal_fixture.h"

namespace orva {
namespace {

class TextDisplayTest : public TerminalTest {
 protected:
  void writeLines(const std::string& name, int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
    b.files().writeAll(name, text);
  }
  bool shown(const std::string& line) { return callerText().find(line + "\r\n") != std::string::npos; }
};

struct MoreCase {
  const char* name;
  std::string answer;   // typed a second after the prompt appears; empty: nobody answers
  bool aborted;
};
// GoogleTest prints a parameter through this; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const MoreCase& c, std::ostream* os) { *os << c.name; }

class MorePrompt : public TextDisplayTest, public ::testing::WithParamInterface<MoreCase> {};

TEST_P(MorePrompt, ContinuesOrAborts) {
  const MoreCase& c = GetParam();
  connectCaller();
  writeLines("BULL1", 30);
  if (!c.answer.empty()) callerTypesIn(1, c.answer);
  showTextFile(b, "BULL1");
  const std::string& text = callerText();
  std::size_t prompt = text.find("More");
  ASSERT_NE(prompt, std::string::npos);
  EXPECT_LT(text.find("line 21\r\n"), prompt);
  // One backspace for each letter of More takes the cursor back to the start, where the next line
  // overwrites the prompt.
  EXPECT_EQ(text.compare(prompt, 8, "More\b\b\b\b"), 0);
  EXPECT_EQ(count(text, "More"), 1);
  EXPECT_EQ(shown("line 22"), !c.aborted);
  EXPECT_EQ(shown("line 30"), !c.aborted);
  EXPECT_EQ(b.display.outputAborted, c.aborted);
  EXPECT_EQ(text.find("[ABORTED]") != std::string::npos, c.aborted);
}

// In "xq\r" the x and the q are passed over and ENTER continues. The names become parts of test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, MorePrompt,
                         ::testing::Values(MoreCase{"enter", "\r", false}, MoreCase{"lineFeed", "\n", false},
                                           MoreCase{"otherKeysIgnored", "xq\r", false},
                                           MoreCase{"blank", " ", true}, MoreCase{"a", "a", true},
                                           MoreCase{"A", "A", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextDisplayTest, MorePromptIsWhiteOnBlueForAnsiCallersAndErasedByteForByte) {
  connectCaller();
  ansi();
  const std::string cyan = colour(b, Colour::brightCyan);
  // A count that has reached the page length makes the prompt due at once, with no listing before
  // it.
  b.display.pageLineCount = b.display.pageLength;
  callerTypesIn(1, "\r");
  // The local screen may hold text from before, so only what pagePause adds is looked at.
  const std::size_t localBefore = localText().size();
  pagePause(b);
  EXPECT_EQ(callerText(), "\x1b[0;1;37;44mMore" + cyan + "\b\b\b\b");
  // The caller gets four backspaces, while the local screen gets its own erase text once for each
  // of the four letters, then a blank, a backspace and the cyan again.
  std::string wipe;
  for (int i = 0; i < 4; ++i) wipe += b.out.localErase;
  const std::string local = localText().substr(localBefore);
  EXPECT_NE(local.find("\x1b[0;1;37;44mMore" + cyan + b.out.cursorBlock), std::string::npos);
  EXPECT_TRUE(local.ends_with(wipe + " \b" + cyan)) << local;
  // An answered prompt starts the new page at 1, not 0.
  EXPECT_EQ(b.display.pageLineCount, 1);
  EXPECT_FALSE(b.display.outputAborted);
}

TEST_F(TextDisplayTest, UnansweredMorePromptContinuesAfterThreeMinutes) {
  connectCaller();
  writeLines("BULL1", 30);
  showTextFile(b, "BULL1");
  EXPECT_TRUE(shown("line 30"));
  EXPECT_FALSE(b.display.outputAborted);
  // Three minutes are 180 seconds of virtual time, so the test itself does not wait. The bounds
  // leave half a second below and two above.
  EXPECT_GE(sim.clock().elapsed(), 179.5);
  EXPECT_LT(sim.clock().elapsed(), 182);
}

TEST_F(TextDisplayTest, WithoutAutoPauseNoPromptButTheBlankStillAborts) {
  connectCaller();
  writeLines("BULL1", 100);
  b.display.autoPause = 0;
  showTextFile(b, "BULL1");
  EXPECT_TRUE(shown("line 100"));
  EXPECT_EQ(callerText().find("More"), std::string::npos);

  // This blank is already waiting when the second listing starts. With autoPause at 0 the prompt
  // goes, but the keys are still looked at between lines.
  sim.line().callerTypes(" ");
  showTextFile(b, "BULL1");
  // callerText() still holds the whole first listing, so the flag is what tells that the second
  // one was stopped.
  EXPECT_TRUE(b.display.outputAborted);
}

TEST_F(TextDisplayTest, AbortKeyDuringTheListingStopsAfterTheLineBeingSent) {
  connectCaller();
  writeLines("BULL1", 30);
  // ENTER answers the prompt; the blank waits while line 22 is about to go out.
  callerTypesIn(1, "\r ");
  showTextFile(b, "BULL1");
  EXPECT_TRUE(shown("line 21"));
  EXPECT_FALSE(shown("line 22"));
  EXPECT_NE(callerText().find("\r\n[ABORTED]\r\n"), std::string::npos);
  EXPECT_TRUE(b.display.outputAborted);
  // An abort leaves the count at 0, where an answered prompt leaves it at 1.
  EXPECT_EQ(b.display.pageLineCount, 0);
}

TEST_F(TextDisplayTest, PauseKeyHoldsTheListingUntilAKey) {
  connectCaller();
  writeLines("BULL1", 30);
  // ENTER answers the prompt and the s right behind it holds the listing, both at second 1. The x
  // at second 10 lets it go on, so the end comes near 10: not near 1, as if s were ignored, nor
  // near 61, as if the pause had run out.
  callerTypesIn(1, "\rs");
  callerTypesIn(10, "x");
  showTextFile(b, "BULL1");
  EXPECT_TRUE(shown("line 30"));
  EXPECT_NEAR(sim.clock().elapsed(), 10, 1);
}

TEST_F(TextDisplayTest, PauseEndsByItselfAfterAMinute) {
  connectCaller();
  writeLines("BULL1", 30);
  // The * pauses as s does. No further key comes, so the end is expected at 1 second for the
  // answer plus 60 for the pause.
  callerTypesIn(1, "\r*");
  showTextFile(b, "BULL1");
  EXPECT_TRUE(shown("line 30"));
  EXPECT_NEAR(sim.clock().elapsed(), 61, 1.5);
}

struct AbortKeyCase {
  const char* name;
  std::string key;
  // Goes into nextMessageAllowed, without which ENTER is an ordinary key and the line is printed.
  bool nextAllowed;
  // At most one of the two is true: a key either aborts the output or takes the next message.
  bool aborted, taken;
  // The whole of what the caller gets, which is either a notice in place of the line or the line
  // itself.
  std::string said;
};
void PrintTo(const AbortKeyCase& c, std::ostream* os) { *os << c.name; }

class AbortKeys : public TextDisplayTest, public ::testing::WithParamInterface<AbortKeyCase> {};

TEST_P(AbortKeys, ActOnOneKeyAndFlushTheRest) {
  const AbortKeyCase& c = GetParam();
  connectCaller();
  b.display.nextMessageAllowed = c.nextAllowed;
  // Any count but 0 would do, so that a reset shows. It stays 7 when the line is printed, so
  // printPagedLine does not count the line itself.
  b.display.pageLineCount = 7;
  // The z's stand for keys typed ahead. They must be gone afterwards even when the first key does
  // nothing, or they would answer a later prompt.
  sim.line().callerTypes(c.key + "zzz");
  printPagedLine(b, "the line");
  EXPECT_EQ(b.display.outputAborted, c.aborted);
  EXPECT_EQ(b.display.nextMessageTaken, c.taken);
  EXPECT_EQ(b.display.pageLineCount, c.aborted || c.taken ? 0 : 7);
  EXPECT_EQ(callerText(), c.said);
  EXPECT_EQ(sim.line().bytesWaiting(), 0);
  // Taking the next message uses up the permission, so it must be given again before another key
  // can do the same.
  if (c.taken) {
    EXPECT_FALSE(b.display.nextMessageAllowed);
  }
}

// The case A runs with the next message allowed, to show that an abort key aborts either way.
INSTANTIATE_TEST_SUITE_P(
    Keys, AbortKeys,
    ::testing::Values(AbortKeyCase{"blank", " ", false, true, false, "\r\n[ABORTED]\r\n"},
                      AbortKeyCase{"a", "a", false, true, false, "\r\n[ABORTED]\r\n"},
                      AbortKeyCase{"A", "A", true, true, false, "\r\n[ABORTED]\r\n"},
                      AbortKeyCase{"ctrlC", "\x03", false, true, false, "\r\n[ABORTED]\r\n"},
                      AbortKeyCase{"enterNext", "\r", true, false, true, "\r\n[NEXT MESSAGE]\r\n"},
                      AbortKeyCase{"nNext", "n", true, false, true, "\r\n[NEXT MESSAGE]\r\n"},
                      AbortKeyCase{"NNext", "N", true, false, true, "\r\n[NEXT MESSAGE]\r\n"},
                      AbortKeyCase{"ctrlYNext", "\x19", true, false, true, "\r\n[NEXT MESSAGE]\r\n"},
                      AbortKeyCase{"enterWithoutReader", "\r", false, false, false, "the line\r\n"},
                      AbortKeyCase{"otherKey", "x", true, false, false, "the line\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextDisplayTest, MissingFileIsNamedInUpperCase) {
  connectCaller();
  showTextFile(b, "bull9");
  EXPECT_EQ(callerText(), "\r\n\"BULL9\" file not found.\r\n");
  // The flag is also set when there was nothing to show, so it does not by itself mean that the
  // caller pressed a key.
  EXPECT_TRUE(b.display.outputAborted);
  EXPECT_EQ(b.display.displayFile, "BULL9");
}

TEST_F(TextDisplayTest, MissingTextMenuFileHasItsOwnWords) {
  connectCaller();
  // The mode changes the words, which no longer name the file; the flag is set as for any missing
  // file.
  b.in.fileMenuMode = true;
  showTextFile(b, "nothere");
  EXPECT_EQ(callerText(), "\r\nSorry, that text file cannot be found.\r\n");
  EXPECT_TRUE(b.display.outputAborted);
}

TEST_F(TextDisplayTest, BadFileName) {
  connectCaller();
  showTextFile(b, "A*B");
  // A name with * gets this message, not the one for a missing file.
  EXPECT_EQ(callerText(), "\r\nBad file name.\r\n");
  EXPECT_TRUE(b.display.outputAborted);
}

TEST_F(TextDisplayTest, LowerCaseNameOpensTheUpperCaseFile) {
  connectCaller();
  b.files().writeAll("BULL1", "hello\r\nworld\r\n");
  showTextFile(b, "bull1");
  // The first line break comes from showTextFile and not from the file.
  EXPECT_EQ(callerText(), "\r\nhello\r\nworld\r\n");
  EXPECT_FALSE(b.display.outputAborted);
}

TEST_F(TextDisplayTest, EmptyFileShowsTheCyanEmptyLineOnly) {
  connectCaller();
  ansi();
  b.files().writeAll("EMPTY", "");
  showTextFile(b, "EMPTY");
  // The colour and the opening line break go out even with no text to follow, and the flag stays
  // false, which tells an empty file from a missing one.
  EXPECT_EQ(callerText(), colour(b, Colour::brightCyan) + "\r\n");
  EXPECT_FALSE(b.display.outputAborted);
}

TEST_F(TextDisplayTest, FileIsSentUnchangedToAnsiCallers) {
  connectCaller();
  ansi();
  // The art has bytes above 127 and sets and resets its own colours. No cyan may be added behind
  // its reset.
  const std::string art = "\x1b[1;31m\xc9\xcd\xbb\x1b[0m";
  b.files().writeAll("MM.ANS", art + "\r\n");
  showTextFile(b, "MM.ANS");
  EXPECT_EQ(callerText(), colour(b, Colour::brightCyan) + "\r\n" + art + "\r\n");
}

TEST_F(TextDisplayTest, LongFileIsShownWholeAndInOrderAsItIsRead) {
  connectCaller();
  std::string text;
  // The dots make the line length vary from line to line, so the places where one read ends and
  // the next begins fall differently within the lines. A byte lost or doubled there breaks the
  // comparison.
  for (int i = 1; text.size() < 200000; ++i) text += "line " + std::to_string(i) + " " + std::string(i % 90, '.') + "\r\n";
  // Ctrl-Z ends the text, and the unfinished last line still gets a line end. The literal is split
  // because the a of "after" would otherwise be read as a further hex digit.
  b.files().writeAll("LONG", text + "no line end\x1a" "after the end\r\n");
  b.display.autoPause = 0;
  showTextFile(b, "LONG");
  EXPECT_EQ(callerText(), "\r\n" + text + "no line end\r\n");
  EXPECT_FALSE(b.display.outputAborted);
}

TEST_F(TextDisplayTest, CarrierLossDuringADisplayHangsUpAfterTheLine) {
  connectCaller();
  writeLines("BULL1", 10);
  sim.line().dropCarrier();
  EXPECT_THROW(showTextFile(b, "BULL1"), HangUp);
  EXPECT_NE(localText().find("line 1\r\n"), std::string::npos);
  EXPECT_EQ(localText().find("line 2\r\n"), std::string::npos);
}

TEST_F(TextDisplayTest, AbortHintSaysWhetherAutoPauseIsOn) {
  connectCaller();
  showAbortHint(b);
  b.display.autoPause = 0;
  showAbortHint(b);
  EXPECT_EQ(callerText(),
            " - Press SPACE to ABORT - Auto pause on.\r\n - Press SPACE to ABORT - Auto Pause off.\r\n");
}

TEST_F(TextDisplayTest, CallerCanForceTheMorePrompt) {
  connectCaller();
  b.display.pageLineCount = b.display.pageLength;
  callerTypesIn(1, "\r");
  pagePause(b);
  // Without ansi() no colour sequence goes out, so the prompt and its erasing are all there is.
  EXPECT_EQ(callerText(), "More\b\b\b\b");
  EXPECT_EQ(b.display.pageLineCount, 1);
}

// One endless line is stopped as a text of many lines is: the blank typed while its first part goes
// out stops it after that part, and the rest of the line never goes out.
TEST_F(TextDisplayTest, AnAbortStopsALongLineInTheMiddle) {
  connectCaller();
  const std::string line(60000, 'L');
  b.files().writeAll("ONELINE", line + "\r\nafter\r\n");
  // Runs after a write to the line. Waiting for the L's keeps the blank from being typed at the
  // opening line break, and looking for the notice stops further blanks once the listing is
  // aborted.
  sim.line().setAfterWrite([this] {
    if (callerText().ends_with("LLLL") && callerText().find("[ABORTED]") == std::string::npos) sim.line().callerTypes(" ");
  });
  showTextFile(b, "ONELINE");
  EXPECT_TRUE(b.display.outputAborted);
  const std::string& text = callerText();
  // Up to 6144 of the 60000 letters may have gone out before the blank takes effect.
  EXPECT_LE(count(text, "L"), 3 * 2048) << "the line ran on after the blank";
  EXPECT_GT(count(text, "L"), 0);
  EXPECT_NE(text.find("[ABORTED]"), std::string::npos);
  EXPECT_EQ(text.find("after"), std::string::npos);
}

// Unaborted, the pieces of a long line make up the line exactly, and none ends inside an escape
// sequence, which a stop there would leave open.
TEST_F(TextDisplayTest, ALongLineGoesOutWholeInPiecesOfWholeSequences) {
  connectCaller();
  // Each addition is 9 bytes, so the size modulo 8 rises by one each time: sizes 0, 9 and 18 give
  // the colour digits 0, 1 and 2.
  std::string line;
  while (line.size() < 20000) line += "\x1b[1;3" + std::to_string(line.size() % 8) + "m##";   // 9 bytes: no piece ends between two by chance
  b.files().writeAll("ART", line + "\r\n");
  std::vector<std::size_t> ends;
  // Notes how much the caller has after each write, which is each place where an abort could cut
  // the line.
  sim.line().setAfterWrite([&] { ends.push_back(callerText().size()); });
  showTextFile(b, "ART");
  EXPECT_EQ(callerText(), "\r\n" + line + "\r\n");
  // Shows that the line did go out in pieces; sent in one, it would leave the loop below little to
  // check.
  EXPECT_GT(ends.size(), 5u);
  for (std::size_t end : ends) {
    // Finds the last escape within the text sent so far; its closing m must lie there too. The
    // first escape is at 2, behind the opening line break, with its m at 8: an end of 9 passes and
    // an end of 5 fails.
    const std::size_t escape = callerText().rfind('\x1b', end - 1);
    if (escape == std::string::npos) continue;
    EXPECT_NE(callerText().find('m', escape), std::string::npos);
    EXPECT_LT(callerText().find('m', escape), end) << "a piece ends inside the sequence at " << escape;
  }
}

// A caller's text (a FILE_ID.DIZ) is shown a line at a time with its terminal commands taken out,
// paged as a file is, to its first Ctrl-Z.
TEST_F(TextDisplayTest, SuppliedTextIsShownLikeAFileWithoutItsCommands) {
  connectCaller();
  // The colour sequences stay and the one that sets a window title goes, up to and including its
  // \x07. The bare line feed after "second" goes out as CR LF.
  showSuppliedText(b, "Cool \x1b[1;33mutil\x1b[m\r\n\x1b]0;title\x07second\nthird\x1a" "after the end\r\n");
  EXPECT_EQ(callerText(), "\r\nCool \x1b[1;33mutil\x1b[m\r\nsecond\r\nthird\r\n");
  writeLines("LINES", 30);
  const std::string thirty = b.files().readAll("LINES");
  callerTypesIn(1, " ");
  showSuppliedText(b, thirty);
  EXPECT_TRUE(b.display.outputAborted);
  EXPECT_TRUE(shown("line 21"));
  EXPECT_FALSE(shown("line 22"));
}

}  // namespace
}  // namespace orva
