/*
 * Asks yes/no questions of a simulated caller and checks the answer returned, the word echoed
 * behind the question and which keys count. The tests with tables print the question themselves
 * with printText; askYesNo then reads the key and prints the word. Keys that come in before the
 * question are dropped, keys after it count, even when askYesNo has not been called yet. The
 * remaining tests interrupt the wait with function keys or a lost carrier.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "board/board_exits.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal_fixture.h"

namespace orva {
namespace {

struct YesNoCase {
  const char* name;
  bool defaultYes;
  std::string typed;
  char answer;   // 'Y', 'N' or 'A'
};
void PrintTo(const YesNoCase& c, std::ostream* os) { *os << c.name; }

// ENTER and line feed give the default, so each appears with both defaults. Letters are paired
// with the opposite default where there is one, so a letter that was ignored cannot pass. In "q1
// xy" four keys, the blank among them, are passed over before "y" answers.
const YesNoCase yesNoCases[] = {
    {"enterDefaultYes", true, "\r", 'Y'},   {"enterDefaultNo", false, "\r", 'N'},
    {"lineFeedDefaultYes", true, "\n", 'Y'}, {"lineFeedDefaultNo", false, "\n", 'N'},
    {"y", false, "y", 'Y'},                  {"Y", false, "Y", 'Y'},
    {"n", true, "n", 'N'},                   {"N", true, "N", 'N'},
    {"a", true, "a", 'A'},                   {"A", false, "A", 'A'},
    {"othersIgnored", false, "q1 xy", 'Y'},
};

const std::string question = "Sure (N/y)? ";
std::string answerWord(char answer) { return answer == 'Y' ? "Yes\r\n" : answer == 'N' ? "No\r\n" : "Abort\r\n"; }

class YesNoAnswers : public TerminalTest, public ::testing::WithParamInterface<YesNoCase> {};

TEST_P(YesNoAnswers, SetExactlyOneAnswer) {
  const YesNoCase& c = GetParam();
  connectCaller();
  // Typed ahead of the question, this is flushed: the caller answers once it is asked.
  sim.line().callerTypes("n");
  printText(b, question);
  // Scheduled a second ahead, so the key arrives while askYesNo is already waiting.
  callerTypesIn(1, c.typed);
  const Answer got = askYesNo(b, c.defaultYes ? Answer::yes : Answer::no);
  // The three comparisons together demand one answer and exclude the other two.
  EXPECT_EQ(got == Answer::yes, c.answer == 'Y');
  EXPECT_EQ(got == Answer::no, c.answer == 'N');
  EXPECT_EQ(got == Answer::abort, c.answer == 'A');
  // Cutting off the question leaves the echoed word alone, which also shows that nothing was
  // printed for ignored keys.
  EXPECT_EQ(callerText().substr(question.size()), answerWord(c.answer));
}

INSTANTIATE_TEST_SUITE_P(Keys, YesNoAnswers, ::testing::ValuesIn(yesNoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A caller answering the instant the question arrives: the key is there before the board begins to
// wait for it, in the same poll as the question's end.
struct InstantCase {
  const char* name;
  std::string typedAhead;   // before the question was sent
  std::string typedAtOnce;  // right after its last byte
  char answer;
};
void PrintTo(const InstantCase& c, std::ostream* os) { *os << c.name; }

const InstantCase instantCases[] = {
    {"yes", "", "y", 'Y'},
    {"no", "", "n", 'N'},
    {"typeAheadDroppedYes", "n", "y", 'Y'},
    {"typeAheadDroppedNo", "y", "N", 'N'},
};

class InstantAnswers : public TerminalTest, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantAnswers, TakeTheKeyAfterTheQuestionAndDropTheOneBefore) {
  const InstantCase& c = GetParam();
  connectCaller();
  sim.line().callerTypes(c.typedAhead);
  printText(b, question);
  // The key is on the line before askYesNo is entered. A flush at the start of askYesNo would lose
  // it, so the earlier key has to be dropped by the time the question has been sent.
  sim.line().callerTypes(c.typedAtOnce);
  // ENTER gives Yes: a dropped answer is not mistaken for one.
  const Answer got = askYesNo(b, Answer::yes);
  EXPECT_EQ(got == Answer::yes, c.answer == 'Y');
  EXPECT_EQ(got == Answer::no, c.answer == 'N');
  EXPECT_EQ(callerText().substr(question.size()), answerWord(c.answer));
  // Neither the dropped key nor the answer may be left for the next prompt.
  EXPECT_EQ(sim.line().bytesWaiting(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, InstantAnswers, ::testing::ValuesIn(instantCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerminalTest, F1AtAYesNoQuestionStartsTheChatAtOnce) {
  connectCaller();
  // F1 opens the chat at one second and F2 closes it at five; the question is still open
  // afterwards, so the "y" at ten seconds answers it.
  localKeyIn(1, keys::F1);
  localKeyIn(5, keys::F2);
  callerTypesIn(10, "y");
  const Answer got = askYesNo(b, Answer::no);
  EXPECT_NE(callerText().find("System Operator OnLine: "), std::string::npos);
  EXPECT_NE(callerText().find("System Operator OFFLINE."), std::string::npos);
  EXPECT_EQ(got, Answer::yes);
}

TEST_F(TerminalTest, YesNoWithoutCarrierHangsUp) {
  connectCaller();
  sim.clock().scheduleIn(3, [this] { sim.line().dropCarrier(); });
  EXPECT_THROW(askYesNo(b, Answer::no), HangUp);
  // The wait ends because of the carrier, not because time ran out, so the timeout message must
  // not appear.
  EXPECT_EQ(callerText().find("KEY TIMEOUT"), std::string::npos);
}

TEST_F(TerminalTest, F9AtAYesNoQuestionHangsUpWhileTheCallerTypes) {
  connectCaller();
  // Both keys come at the same moment. "q" is no answer, and its arrival must not keep the local
  // F9 from being seen.
  sim.clock().scheduleIn(1, [this] {
    sim.line().callerTypes("q");
    sim.console().pressExtended(keys::F9);
  });
  EXPECT_THROW(askYesNo(b, Answer::no), HangUp);
  EXPECT_EQ(callerText().find("KEY TIMEOUT"), std::string::npos);
}

}  // namespace
}  // namespace orva
