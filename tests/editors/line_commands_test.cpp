/*
 * Runs LINE EDITOR commands from a table of scripted dialogues. A row's starting lines are loaded
 * straight into the session, its command key and answers are queued as steps, and the menu then
 * runs against them until the text is saved. Steps fire in the order they were queued, so a row
 * has to list its prompts as the editor shows them. The saved text is compared as a whole, while
 * the wording is checked only in the stretch of output that belongs to the command.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor_fixture.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::vector<std::string> five = {"one", "two", "three", "four", "five"};
// Holds "ab" twice, so that replacing the first occurrence can be told from replacing both: "xy cd
// ab" against "xy cd xy".
const std::vector<std::string> abLine = {"ab cd ab", "second"};
const std::string prompt = "LINE EDITOR: ";

// One dialogue with the text before and after it. The closing C, the extra line "end" and the S
// stay out of steps and after, because the test adds them itself.
struct CommandCase {
  const char* name;
  char key;
  std::vector<std::string> before;
  // After the command key at the prompt: each prompt as the caller sees it, and what is typed there.
  std::vector<std::pair<std::string, std::string>> steps;
  std::vector<std::string> after;
  std::vector<std::string> seen;     // texts the caller received, in this order, after the command key
  std::vector<std::string> unseen;   // texts that must not appear after the command key
};

const CommandCase commandCases[] = {
    // Delete.
    {"deleteTwoOfFive", 'D', five, {{"Delete from line: ", "2\r"}, {"  Delete to line: ", "3\r"}, {"(Y/n)? ", "\r"}},
     {"one", "four", "five"},
     {"D\r\n\r\nDelete from line: 2\r\n  Delete to line: 3\r\n\r\nDELETE lines 2 through 3 (Y/n)? Yes\r\n\r\n2 lines deleted.\r\n"}, {}},
    {"deleteOne", 'D', five, {{"Delete from line: ", "5\r"}, {"  Delete to line: ", "5\r"}, {"(Y/n)? ", "y"}},
     {"one", "two", "three", "four"}, {"DELETE line 5 (Y/n)? Yes\r\n\r\n1 line deleted."}, {}},
    {"deleteAll", 'D', five, {{"Delete from line: ", "1\r"}, {"  Delete to line: ", "5\r"}, {"(Y/n)? ", "y"}},
     {}, {"5 lines deleted."}, {}},
    {"deleteAnsweredNo", 'D', five, {{"Delete from line: ", "2\r"}, {"  Delete to line: ", "3\r"}, {"(Y/n)? ", "n"}},
     five, {"(Y/n)? No\r\n"}, {"deleted"}},
    {"deleteToBeforeFrom", 'D', five, {{"Delete from line: ", "3\r"}, {"  Delete to line: ", "2\r"}}, five, {}, {"DELETE"}},
    {"deleteBeyondTheText", 'D', five, {{"Delete from line: ", "2\r"}, {"  Delete to line: ", "6\r"}}, five, {}, {"DELETE"}},
    {"deleteFromNotANumber", 'D', five, {{"Delete from line: ", "x\r"}}, five, {}, {"Delete to line", "DELETE"}},
    {"deleteFromZero", 'D', five, {{"Delete from line: ", "0\r"}}, five, {}, {"Delete to line"}},
    {"deleteFromEmpty", 'D', five, {{"Delete from line: ", "\r"}}, five, {}, {"Delete to line"}},
    // Search and replace: the first occurrence only, then the line again for a further search.
    {"replaceFirstOnly", 'E', abLine,
     {{"Enter line # to Edit: ", "1\r"}, {"Enter Search text : ", "ab\r"}, {"Enter Replace text: ", "xy\r"},
      {"Enter Search text : ", "\r"}},
     {"xy cd ab", "second"},
     {"E\r\n\r\nLine Edit (search & replace on one line only)\r\n\r\nEnter line # to Edit: 1\r\n\r\n1  : ab cd ab\r\n\r\n"
      "Enter Search text : ab\r\nEnter Replace text: xy\r\n\r\n1  : xy cd ab\r\n\r\nEnter Search text : \r\n"},
     {}},
    {"replaceTwiceInTurn", 'E', abLine,
     {{"Enter line # to Edit: ", "1\r"}, {"Enter Search text : ", "ab\r"}, {"Enter Replace text: ", "xy\r"},
      {"Enter Search text : ", "ab\r"}, {"Enter Replace text: ", "z\r"}, {"Enter Search text : ", "\r"}},
     {"xy cd z", "second"}, {}, {}},
    {"searchIsCaseSensitive", 'E', abLine,
     {{"Enter line # to Edit: ", "1\r"}, {"Enter Search text : ", "AB\r"}, {"Enter Search text : ", "\r"}},
     abLine, {"Enter Search text : AB\r\n\r\nSearch text not found!\r\n1  : ab cd ab\r\n\r\nEnter Search text : "}, {}},
    {"emptyReplaceChangesNothing", 'E', abLine,
     {{"Enter line # to Edit: ", "1\r"}, {"Enter Search text : ", "cd\r"}, {"Enter Replace text: ", "\r"}},
     abLine, {}, {}},
    {"replaceOnLineBeyondTheText", 'E', abLine, {{"Enter line # to Edit: ", "3\r"}}, abLine, {}, {"Enter Search text"}},
    {"replaceUpTo75Characters", 'E', {std::string(70, 'x') + " ab"},
     {{"Enter line # to Edit: ", "1\r"}, {"Enter Search text : ", "ab\r"}, {"Enter Replace text: ", "abcd\r"},
      {"Enter Search text : ", "\r"}},
     {std::string(70, 'x') + " abcd"}, {}, {"too long"}},
    // Cutting the line at 75 characters would lose text: the change is refused and said so.
    {"replaceBeyond75IsRefused", 'E', {std::string(70, 'x') + " ab"},
     {{"Enter line # to Edit: ", "1\r"}, {"Enter Search text : ", "ab\r"}, {"Enter Replace text: ", "abcde\r"},
      {"Enter Search text : ", "\r"}},
     {std::string(70, 'x') + " ab"}, {"Enter Replace text: abcde\r\n\r\nLine would be too long!\r\n1  : "}, {}},
    // Insert.
    {"insertBeforeLineOne", 'I', five,
     {{"INSERT line(s) BEFORE line #: ", "1\r"}, {"(Y/n)? ", "\r"}, {"1  : ", "zero\r"}, {"2  : ", "\r"}},
     {"zero", "one", "two", "three", "four", "five"},
     {"INSERT line(s) BEFORE line #: 1\r\n\r\n\r\n\r\none\r\nINSERT line(s) BETWEEN these lines (Y/n)? Yes\r\n\r\n1  : zero\r\n2  : \r\n"},
     {}},
    {"insertTwoInTheMiddle", 'I', five,
     {{"INSERT line(s) BEFORE line #: ", "3\r"}, {"(Y/n)? ", "y"}, {"3  : ", "a\r"}, {"4  : ", "b\r"}, {"5  : ", "\r"}},
     {"one", "two", "a", "b", "three", "four", "five"},
     {"\r\ntwo\r\n\r\nthree\r\nINSERT line(s) BETWEEN these lines (Y/n)? "}, {}},
    {"insertAnsweredNo", 'I', five, {{"INSERT line(s) BEFORE line #: ", "2\r"}, {"(Y/n)? ", "n"}}, five, {}, {"2  : "}},
    {"insertBeyondTheText", 'I', five, {{"INSERT line(s) BEFORE line #: ", "6\r"}}, five, {}, {"BETWEEN"}},
    // Rewrite.
    {"rewrite", 'R', five, {{"Enter line # to Rewrite: ", "2\r"}, {"(ENTER aborts): \r\n", "TWO\r"}},
     {"one", "TWO", "three", "four", "five"},
     {"Enter line # to Rewrite: 2\r\n\r\nLine 2 currently reads: \r\n\r\ntwo\r\nPlease reenter line 2 - (ENTER aborts): "
      "\r\n\r\nTWO\r\n\r\nLine 2 rewritten.\r\n"},
     {}},
    {"rewriteAborted", 'R', five, {{"Enter line # to Rewrite: ", "4\r"}, {"(ENTER aborts): \r\n", "\r"}}, five,
     {"(ENTER aborts): \r\n\r\n\r\n\r\n[ABORTED]\r\n"}, {"rewritten"}},
    {"rewriteBeyondTheText", 'R', five, {{"Enter line # to Rewrite: ", "9\r"}}, five, {}, {"currently reads"}},
    // List and print.
    {"listFromOne", 'L', five, {{"List from line: 1", "\r"}}, five,
     {"List from line: 1\r\n\r\n1  : one\r\n2  : two\r\n3  : three\r\n4  : four\r\n5  : five\r\n"}, {}},
    {"listFromFour", 'L', five, {{"List from line: 1", "4\r"}}, five, {"4  : four\r\n5  : five\r\n"}, {"3  : "}},
    {"listFromTheEmptyDefault", 'L', five, {{"List from line: 1", "\b\r"}}, five, {"1  : one\r\n"}, {}},
    {"listBeyondTheText", 'L', five, {{"List from line: 1", "\b6\r"}}, five, {}, {"1  : "}},
    {"printWithoutNumbers", 'P', five, {}, five, {"P\r\n\r\none\r\ntwo\r\nthree\r\nfour\r\nfive\r\n"}, {"1  : "}},
};

// The parameter is an index into commandCases and not the row itself, so the name function of the
// suite has to look the row up.
class Commands : public EditorTest, public ::testing::WithParamInterface<std::size_t> {};

// Each command, then "C" adds one more line where the changed text ends, then "S".
TEST_P(Commands, ChangeTheTextAndKeepEntryAfterIt) {
  const CommandCase& c = commandCases[GetParam()];
  const std::string key(1, c.key);
  load(c.before);
  when(prompt, key);
  // A step matches only text that comes after the match of the step before, so a prompt that
  // returns, such as "Enter Search text : ", needs its own step each time.
  for (const auto& [seen, typed] : c.steps) when(seen, typed);
  const int next = static_cast<int>(c.after.size()) + 1;
  when(prompt, "C");
  when(label(next), "end\r");
  // Enter alone ends the entry and brings back the prompt that S answers.
  when(label(next + 1), "\r");
  when(prompt, "S");
  editLoaded();
  // Stops here if a step was not reached: the text would then come from another dialogue, and the
  // comparisons below would mislead.
  ASSERT_TRUE(sim.platform.script().pendingSteps().empty()) << caller();
  std::vector<std::string> expected = c.after;
  expected.push_back("end");
  EXPECT_EQ(text(), expected);
  EXPECT_TRUE(composed.has_value());
  // Keeps the output from the echoed command key up to the prompt answered with C. Without the
  // cut, the label of the extra line could meet or break an expectation meant for the command.
  const std::string shown = seenAfter(prompt + key);
  const std::string command = shown.substr(0, shown.find(prompt + "C"));
  // Moves past each match, so the texts must come in order and without overlap. A missing text
  // leaves it in place, and the later ones are still searched for from there.
  std::size_t from = 0;
  for (const std::string& s : c.seen) {
    const std::size_t at = command.find(s, from);
    EXPECT_NE(at, std::string::npos) << s << "\nin\n" << command;
    if (at != std::string::npos) from = at + s.size();
  }
  // Absence shows that a command stopped early: deleteFromZero must not reach the question "Delete
  // to line".
  for (const std::string& s : c.unseen) EXPECT_THAT(command, Not(HasSubstr(s)));
}

// The range follows the size of the table, so a new row runs without further change. GoogleTest
// puts the name into the test name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, Commands, ::testing::Range<std::size_t>(0, std::size(commandCases)),
                         [](const auto& info) { return std::string(commandCases[info.param].name); });

}  // namespace
}  // namespace orva
