/*
 * Covers the small helpers around the prompt: the digit check, wiping typed text, the two refusal
 * messages, the flushes and the carrier check. Each test sets up the simulated line and console,
 * calls a helper and looks at what is left waiting or shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "terminal/input.h"
#include "terminal_fixture.h"

namespace orva {
namespace {

// The result is true when the text is not a number; an empty text, a blank and a minus sign all
// count as not numeric.
TEST_F(TerminalTest, CheckNumericIsTrueForAnythingButDigits) {
  struct Case {
    std::string text;
    bool notNumber;
  } cases[] = {{"", true}, {"0", false}, {"123", false}, {"12a", true}, {" 1", true}, {"-1", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(checkNumeric(c.text), c.notNumber) << c.text;
  }
}

TEST_F(TerminalTest, EraseInputWipesTextAndCursorLocallyAndTheTextForTheCaller) {
  connectCaller();
  b.in.inputText = "abc";
  eraseInput(b);
  // Three steps back, four blanks for the text and the cursor block, then four steps back.
  EXPECT_TRUE(localText().ends_with("\b\b\b    \b\b\b\b"));
  EXPECT_EQ(callerText(), "\b \b\b \b\b \b");
  b.in.inputText.clear();
  eraseInput(b);
  // The caller's text has not grown, so an empty input sends nothing.
  EXPECT_EQ(callerText(), "\b \b\b \b\b \b");
}

TEST_F(TerminalTest, InvalidCommandAndAccessDenied) {
  connectCaller();
  sim.line().callerTypes("junk");
  invalidCommand(b);
  // The rest of a mistyped command is thrown away, or "junk" would be read as further commands.
  EXPECT_EQ(sim.line().bytesWaiting(), 0);
  accessDenied(b);
  EXPECT_EQ(callerText(), "\r\nInvalid command. Press ? for help menu.\r\n\r\nSorry, access not authorized.\r\n");
}

// The caller types before and after a question, the sysop presses keys, then one of the flushes runs.
class FlushTest : public TerminalTest {
 protected:
  // The output between "abc" and "Y" is what separates old keys from an answer to the question.
  void typeAroundAQuestion(void (*flush)(Board&)) {
    connectCaller();
    sim.line().callerTypes("abc");
    printText(b, "Question? ");
    sim.line().callerTypes("Y");
    sim.console().press("xyz");
    flush(b);
  }
};

TEST_F(FlushTest, FlushAllInputEmptiesBothSides) {
  typeAroundAQuestion(flushAllInput);
  EXPECT_EQ(sim.line().bytesWaiting(), 0);
  EXPECT_FALSE(sim.console().keyWaiting());
}

TEST_F(FlushTest, FlushInputKeepsWhatTheCallerSentAfterTheLastOutput) {
  typeAroundAQuestion(flushInput);
  // "abc" came before the question and is gone; the Y came after it and is kept.
  EXPECT_EQ(sim.line().readByte(), 'Y');
  EXPECT_EQ(sim.line().readByte(), -1);
  EXPECT_FALSE(sim.console().keyWaiting()) << "the local keyboard keeps nothing";
}

TEST_F(TerminalTest, CarrierIsAlwaysUpForLocalSessions) {
  checkCarrier(b);
  EXPECT_TRUE(b.in.carrierUp);
  connectCaller();
  checkCarrier(b);
  EXPECT_TRUE(b.in.carrierUp);
  sim.line().dropCarrier();
  checkCarrier(b);
  EXPECT_FALSE(b.in.carrierUp);
  // localOnly overrides the dropped line, so the carrier counts as up again.
  b.out.localOnly = true;
  checkCarrier(b);
  EXPECT_TRUE(b.in.carrierUp);
}

}  // namespace
}  // namespace orva
