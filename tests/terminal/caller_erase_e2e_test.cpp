// What a caller's terminal (the pyte emulator, over the real telnet line) shows where input is erased:
// an offered default typed over, an answer taken back with backspaces, and the line editor's word
// wrap. A backspace alone only moves a terminal's cursor, so the board erases what it takes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/telnet_board.h"
#include "support/pyte_call.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;

// The last row of the screen that holds the text, blanks at its end cut; empty when none does.
std::string rowWith(const std::vector<std::string>& screen, const std::string& text) {
  for (auto row = screen.rbegin(); row != screen.rend(); ++row) {
    if (row->find(text) == std::string::npos) continue;
    return row->substr(0, row->find_last_not_of(' ') + 1);
  }
  return {};
}

std::string words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "abcd ";
  return text;
}

TEST(CallerErase, TheCallersScreenShowsWhatTheCallerTyped) {
  RunningBoard board(addAda);
  const std::vector<Step> steps = {
      {ansiQuestion, "N"},
      {"Please enter your name: ", "ada lovelace;secret\r"},
      {" (Y/n)? ", "N"},
      {"MAIN MENU: ", "A"},
      {"]: ", "S"},
      {"Select Message Section: ", "A"},
      {"[A]: ", "P"},
      {"To  : ", "\r"},
      // The subject "Commentary" is offered; what is typed replaces it.
      {"Subj: ", "Xy\r"},
      {"Correct (Y/n/abort)? ", "Y"},
      {"ANSI Screen Editor (N/y)? ", "N"},
      // The 69th character wraps the word it is in onto the next line.
      {"1  : ", words(12) + "wrappingly\r"},
      {"3  : ", "\r"},
      {"LINE EDITOR: ", "A"},
      {"Abort (N/y)? ", "Y"},
      {"[A]: ", "M"},
      {"MAIN MENU: ", "D"},
      // Two keys taken back, another typed.
      {"DOOR MENU: ", "qg\b\bq\r"},
      {"MAIN MENU: ", "G"},
      {"(N/y/abort)? ", "N"},
  };
  const std::filesystem::path dumps = board.home() / "screen-at-step-";
  std::string report;
  ASSERT_TRUE(callWithPyte(board.port(), dumps, steps, report)) << report;

  EXPECT_EQ(rowWith(screenAt(dumps, 10), "Subj: "), "Subj: Xy");
  const std::vector<std::string> editor = screenAt(dumps, 13);
  EXPECT_EQ(rowWith(editor, "1  : "), "1  : " + words(11) + "abcd");
  EXPECT_EQ(rowWith(editor, "2  : "), "2  : wrappingly");
  EXPECT_EQ(rowWith(screenAt(dumps, 19), "DOOR MENU: "), "[60 mins] DOOR MENU: Q");
}

}  // namespace
#endif
