// A letter written in the screen editor over the real telnet line, by a caller whose terminal is a
// real ANSI emulator (pyte): what that terminal shows is the frame and the text where the editor put
// it, and the letter saved is what it showed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/letter.h"
#include "startup/telnet_board.h"
#include "support/pyte_call.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board and its accounts

const std::string esc = "\x1b";
const std::string menu = "A)bort, C)ontinue, H)elp, S)ave : ";
// The menu's answer colour comes after its text: once it has arrived the board listens.
const std::string menuPrompt = menu + esc + "[0;1;33;40m";
const std::string paragraph = "Your idea of writing programs in words instead of numbers is catching on; the team wants more.";

std::string repeated(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

// Columns 5 to 77 of a row, trailing blanks removed, as the editor stores it.
std::string textOf(const std::vector<std::string>& screen, int row) {
  std::string text = screen.at(static_cast<std::size_t>(row - 1)).substr(4, 73);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::vector<std::string> fileLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void expectFrame(const std::vector<std::string>& screen, int firstLine) {
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(screen[1].substr(0, 34), "    TO : Grace Hopper" + std::string(13, ' '));
  EXPECT_EQ(screen[1].substr(34), "SUBJECT: Compilers" + std::string(28, ' '));
  EXPECT_EQ(screen[23], std::string(7, ' ') + "    ORVA Screen Editor v1.0 - 100 Lines Max - ESCape to Exit  " +
                            std::string(11, ' '));
  for (int row = 4; row <= 23; ++row) {
    const std::string number = std::to_string((firstLine + row - 4) % 100);
    EXPECT_EQ(screen[static_cast<std::size_t>(row - 1)].substr(0, 4), std::string(2 - number.size(), ' ') + number + ": ")
        << "row " << row;
  }
  EXPECT_EQ(screen[24].substr(0, menu.size()), menu);
}

TEST(TelnetScreenEditor, ALetterWrittenWithCursorKeysIsSavedAsTheCallersScreenShowedIt) {
  RunningBoard board([](const std::filesystem::path& home) {
    writeAccounts(home, {newYorkCaller("Ada Lovelace", "SECRET"), newYorkCaller("Grace Hopper", "COBOL")});
  });
  const std::string firstPage = "Dear Grace,\r\rThe compiler wroks fine.\r" + esc + "[A" + repeated(esc + "[C", 13) +
                                "work" + esc + "[B" + esc + "[B" + esc + "[H" + paragraph + "\x0e" +
                                "Line 21 is on page two." + esc;
  const std::vector<Step> steps = {
      {ansiQuestion, "Y"},
      {"Please enter your name: ", "ada lovelace;secret\r"},
      {" (Y/n)? ", "N"},   // the statistics question, coloured in two parts
      {"MAIN MENU: ", "E"},
      {"Send Email to: ", "grace hopper\r"},
      {"Subj: ", "Compilers\r"},
      {"Correct (Y/n/abort)? ", "Y"},
      {"ANSI Screen Editor ", "Y"},
      {"20: \r\n", firstPage},
      // Back to page 1 by Ctrl-P: its last row.
      {menuPrompt, "C\x10Signed, Ada." + esc},
      {menuPrompt, "S"},
      {"MAIN MENU: ", "G"},
      {"(N/y/abort)? ", "N"},
  };
  const std::filesystem::path dumps = board.home() / "screen-at-step-";
  std::string report;
  ASSERT_TRUE(callWithPyte(board.port(), dumps, steps, report)) << report;

  const std::vector<std::string> pageTwo = screenAt(dumps, 10), pageOne = screenAt(dumps, 11);
  expectFrame(pageTwo, 21);
  expectFrame(pageOne, 1);
  const std::vector<std::string> expectedPageOne = {
      "Dear Grace,", "", "The compiler works fine.", "",
      "Your idea of writing programs in words instead of numbers is catching", "on; the team wants more."};
  for (std::size_t i = 0; i < expectedPageOne.size(); ++i)
    EXPECT_EQ(textOf(pageOne, static_cast<int>(i) + 4), expectedPageOne[i]) << "row " << i + 4;
  EXPECT_EQ(textOf(pageOne, 23), "Signed, Ada.");
  EXPECT_EQ(textOf(pageTwo, 4), "Line 21 is on page two.");

  // The letter holds lines 1 to 21 as the two pages showed them, an empty row as one blank.
  std::vector<std::string> shown;
  for (int line = 1; line <= 21; ++line) {
    const std::string text = line <= 20 ? textOf(pageOne, line + 3) : textOf(pageTwo, line - 17);
    shown.push_back(text.empty() ? " " : text);
  }
  const orva::Letter letter = orva::parseLetter(fileLines(board.home() / "MAIL" / "0002.001"));
  EXPECT_EQ(letter.subject, "Compilers");
  EXPECT_EQ(letter.body, shown);
  EXPECT_TRUE(board.running());
}

}  // namespace
#endif
