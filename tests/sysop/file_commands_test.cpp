/*
 * Checks how the sysop loads, composes, saves and reads text files, first through direct calls to
 * loadLines and dateHeader, then through whole scripted sessions from the sysop menu. Each session
 * queues its steps with when(), and they fire in that order only once runAll runs the call. Input
 * files are therefore written before that point, and messages and saved bytes are read after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sysop/file_commands.h"
#include "sysop_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string numberedLines(int count, std::size_t width) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    std::string line = "line " + std::to_string(n) + " ";
    line += std::string(width - line.size(), 'x');
    bytes += line + "\r\n";
  }
  return bytes;
}

TEST(LoadLines, KeepsAtMost250LinesOf75CharactersAndEmptyLinesAsABlank) {
  std::vector<std::string> lines;
  for (int n = 1; n <= 300; ++n) lines.push_back(n == 2 ? "" : std::string(80, static_cast<char>('a' + n % 26)));
  const std::vector<std::string> loaded = loadLines(lines);
  ASSERT_EQ(loaded.size(), 250u);
  EXPECT_EQ(loaded[0], std::string(75, 'b'));
  EXPECT_EQ(loaded[1], " ");
  EXPECT_EQ(loaded[249], std::string(75, static_cast<char>('a' + 250 % 26)));
  EXPECT_THAT(loaded, ::testing::Each(::testing::Not(::testing::IsEmpty())));   // the text goes on past the empty line

  // A line of exactly 75 characters is at the limit and stays whole; shorter input is not padded.
  EXPECT_THAT(loadLines({"short", std::string(75, 'y')}), ElementsAre("short", std::string(75, 'y')));
}

TEST(DateHeader, PutsTheDateInCharacters26To33UnderlinedByItsLength) {
  const std::vector<std::string> header = dateHeader("12-22-26", "10:05");
  ASSERT_EQ(header.size(), 2u);
  // 25 blanks put the date at index 25, which is character 26. Date, separator and time take 8 + 3
  // + 5 = 16 characters, hence the 16 dashes below.
  EXPECT_EQ(header[0], std::string(25, ' ') + "12-22-26 - 10:05");
  EXPECT_EQ(header[0].substr(25, 8), "12-22-26");
  EXPECT_EQ(header[1], std::string(25, ' ') + std::string(16, '-'));
}

// A 300-line file loads 250 lines cut to 75 characters; saved with the header, the file is the header
// and those lines.
TEST(FileCommandsCall, LoadingALongFileKeeps250LinesAndSavesThemUnderADateHeader) {
  SimCall call{"starter-board"};
  // Both limits are exceeded, 300 lines against 250 and 90 characters against 75.
  call.writeFile("LONG.TXT", numberedLines(300, 90));
  sysopAtKeyboard(call);
  call.when(sysopPrompt).type("L");
  call.when("Load file: ").type("long.txt\r");
  call.when("LINE EDITOR: ").type("S");
  call.when("Do you want to add a date/time header (N/y)? ").type("Y");
  sysopLeaves(call);
  runAll(call);
  EXPECT_TRUE(shows(call, "Loading \"LONG.TXT\" file into editor:  250 lines loaded."));
  EXPECT_TRUE(shows(call, "Saving \"LONG.TXT\"... Saved."));
  const std::vector<std::string> lines = call.file("LONG.TXT").lines();
  // Two header lines plus the 250 loaded ones.
  ASSERT_EQ(lines.size(), 252u);
  EXPECT_EQ(lines[0], std::string(25, ' ') + "12-22-26 - 10:00");
  EXPECT_EQ(lines[1], std::string(25, ' ') + std::string(16, '-'));
  const std::string first = "line 1 " + std::string(68, 'x');
  EXPECT_EQ(lines[2], first);
  EXPECT_EQ(lines[251], "line 250 " + std::string(66, 'x'));
}

// An empty line comes back as a blank, so the text goes on after it; abort to the header question
// saves without one; the name offered next time is the one loaded; an abandoned edit saves nothing.
TEST(FileCommandsCall, EmptyLinesSurviveAbortMeansNoHeaderAndAbandoningKeepsTheFile) {
  SimCall call{"starter-board"};
  call.writeFile("NOTE.TXT", "first\r\n\r\nthird\r\n");
  sysopAtKeyboard(call);
  call.when(sysopPrompt).type("L");
  call.when("Load file: ").type("note.txt\r");
  call.when("LINE EDITOR: ").type("S");
  call.when("(N/y)? ").type("A");
  call.when(sysopPrompt).type("L");
  call.when("Load file: ").type("\r");
  call.when("LINE EDITOR: ").type("A");
  call.when("Abort (N/y)? ").type("Y");
  call.when(sysopPrompt).type("L");
  // A missing file opens no editor: the next step already waits for the sysop menu.
  call.when("Load file: ").type("missing.txt\r");
  sysopLeaves(call);
  runAll(call);
  EXPECT_EQ(call.file("NOTE.TXT").bytes(), "first\r\n \r\nthird\r\n");
  EXPECT_TRUE(shows(call, "\"MISSING.TXT\" file not found."));
  EXPECT_THAT(withoutStatusLine(call), HasSubstr("Load file: NOTE.TXT"));
}

TEST(FileCommandsCall, WriteComposesTheFileAndReadShowsIt) {
  SimCall call{"starter-board"};
  sysopAtKeyboard(call);
  call.when(sysopPrompt).type("W");
  call.when("Write File: ").type("News.txt\r");
  call.when("ANSI Screen Editor (N/y)? ").type("N");
  call.when("1  : ").type("Open all night.\r");
  // ENTER on an empty line ends the input and brings up the editor's prompt.
  call.when("2  : ").type("\r");
  call.when("LINE EDITOR: ").type("S");
  // ENTER alone takes the default N, so the saved file holds the typed text without a header.
  call.when("(N/y)? ").type("\r");
  call.when(sysopPrompt).type("R");
  call.when("Read File: ").type("news.txt\r");
  call.when(sysopPrompt).type("W");
  call.when("Write File: ").type("\x03\r");
  sysopLeaves(call);
  runAll(call);
  EXPECT_TRUE(shows(call, "250 line input limit."));
  // Here the message keeps the name as typed, while loading shows it in capitals.
  EXPECT_TRUE(shows(call, "Saving \"News.txt\"... Saved."));
  EXPECT_EQ(call.file("NEWS.TXT").bytes(), "Open all night.\r\n");
  EXPECT_THAT(after(call.localPlainText(), "Read File Mode"),
              HasSubstr("Read File Mode - Press SPACE to ABORT - Auto pause on.\r\n\r\nOpen all night.\r\n"));
}

// In the screen editor the file's name stands as the addressee, and the file holds the lines it
// hands back.
TEST(FileCommandsCall, WriteInTheScreenEditorShowsTheNameAndTheMode) {
  SimCall call{"starter-board"};
  sysopAtKeyboard(call);
  call.when(sysopPrompt).type("W");
  call.when("Write File: ").type("Notes.txt\r");
  call.when("ANSI Screen Editor (N/y)? ").type("Yfirst\r\rthird\x1b");
  // The screen is examined inside the step, while the editor is still displayed; S is pressed only
  // after that, since it lets the session move on.
  call.when("A)bort, C)ontinue, H)elp, S)ave : ").then([](SimPlatform& p) {
    EXPECT_THAT(p.simConsole().screen().rowText(2), HasSubstr("TO : Notes.txt"));
    EXPECT_THAT(p.simConsole().screen().rowText(2), HasSubstr("SUBJECT: Write File Mode"));
    p.simConsole().press("S");
  });
  call.when("(N/y)? ").type("N");
  sysopLeaves(call);
  runAll(call);
  EXPECT_EQ(call.file("NOTES.TXT").bytes(), "first\r\n \r\nthird\r\n");
}

}  // namespace
}  // namespace orva
