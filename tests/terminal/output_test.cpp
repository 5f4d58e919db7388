/*
 * Compares the exact bytes that the output functions write to the local screen and to the caller.
 * Text printed during a call goes to both, while the status line, clock and bar are drawn on the
 * local screen only. The colour texts are built by buildColours() from ansiOn at that moment, so
 * the flag has to be set before the call and the texts rebuilt after a change. drawStatusLine()
 * also leaves state behind, which clearScreen() uses to decide whether row one must be redrawn.
 */
#include "terminal/output.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sim_board.h"

namespace orva {
namespace {

const std::string esc = "\x1b[";

TEST(PrintText, GoesToTheScreenAndToAConnectedCallerOnly) {
  SimBoard s;
  printText(s.board, "local");
  printLine(s.board, " and more");
  EXPECT_EQ(s.localText(), "local and more\r\n");
  EXPECT_EQ(s.callerText(), "");

  s.connectCaller();
  printText(s.board, "Hello");
  printLine(s.board, "");
  printLine(s.board, "bye");
  printLocal(s.board, "sysop only");
  EXPECT_EQ(s.callerText(), "Hello\r\nbye\r\n");
  // The local screen still holds the text from before the call, so only its end is compared.
  EXPECT_TRUE(s.localText().ends_with("Hello\r\nbye\r\nsysop only")) << s.localText();
}

TEST(Beep, SoundsLocallyWithoutACallerAndOnlyAtTheCallerDuringACall) {
  SimBoard s;
  beep(s.board);
  EXPECT_EQ(s.platform.simConsole().beepCount(), 1);
  s.connectCaller();
  beep(s.board);
  // The count stays at 1, because the second beep went to the caller as a BEL byte.
  EXPECT_EQ(s.platform.simConsole().beepCount(), 1);
  EXPECT_EQ(s.callerText(), "\x07");
}

TEST(BuildColours, BrightAndNormalColoursAndThePromptFragmentsForAnsiCallers) {
  SimBoard s;
  s.board.out.ansiOn = true;
  buildColours(s.board);
  const OutputState& o = s.board.out;
  EXPECT_EQ(colour(s.board, Colour::brightBlack), esc + "0;1;30;40m");
  EXPECT_EQ(colour(s.board, Colour::brightRed), esc + "0;1;31;40m");
  EXPECT_EQ(colour(s.board, Colour::brightWhite), esc + "0;1;37;40m");
  // These two slots between the bright and the normal colours stay empty even with ANSI on.
  EXPECT_EQ(o.colours[8], "");
  EXPECT_EQ(o.colours[9], "");
  EXPECT_EQ(colour(s.board, Colour::black), esc + "0;30;40m");
  EXPECT_EQ(colour(s.board, Colour::cyan), esc + "0;36;40m");
  EXPECT_EQ(colour(s.board, Colour::white), esc + "0;37;40m");
  EXPECT_EQ(o.ansiSuffix, ".ANS");
  EXPECT_EQ(o.dividerChar, "\xC4");
  EXPECT_EQ(o.cursorBlock, esc + "0;1;37;40m\xDB\b");
  // Wipes the block, steps back over the last character, blanks that too and draws the block again
  // in its place. The final backspace leaves the cursor on the block.
  EXPECT_EQ(o.localErase, " \b\b \b" + esc + "0;1;37;40m\xDB\b");
  EXPECT_EQ(o.nameTooText, "\r\n" + esc + "0;1;31;40mThe name you entered is too ");
  EXPECT_EQ(o.correctPrompt, "\r\n" + esc + "0;1;32;40mCorrect (Y/n/abort)? ");
  EXPECT_EQ(o.abortedText, "\r\n" + esc + "0;1;31;40m[ABORTED]");
  EXPECT_EQ(o.yesDefaultTail, esc + "0;1;32;40m (Y/n)? " + esc + "0;1;37;40m");
  EXPECT_EQ(o.noDefaultTail, esc + "0;1;31;40m (N/y)? " + esc + "0;1;37;40m");
  EXPECT_EQ(o.lengthTooText, esc + "0;1;31;40mThe length of the entered data is too ");
  // The header labels are not part of buildColours() and need this call of their own.
  buildHeaderLabels(s.board);
  EXPECT_EQ(o.headerLabel[1], esc + "0;1;36;40mTo  : " + esc + "0;1;37;40m");
  EXPECT_EQ(o.headerLabel[4], esc + "0;1;36;40mDate: " + esc + "0;1;37;40m");
}

TEST(BuildColours, WithoutAnsiEverythingIsPlain) {
  SimBoard s;
  s.board.out.ansiOn = true;
  // Fills in the coloured texts first, so the test fails if the second call leaves any of the old
  // ones standing.
  buildColours(s.board);
  s.board.out.ansiOn = false;
  buildColours(s.board);   // a caller who turned colour off gets the plain texts back
  const OutputState& o = s.board.out;
  for (const auto& colour : o.colours) EXPECT_EQ(colour, "");
  EXPECT_EQ(o.ansiSuffix, "");
  EXPECT_EQ(o.dividerChar, "-");
  EXPECT_EQ(o.cursorBlock, "\xDB\b");
  EXPECT_EQ(o.nameTooText, "\r\nThe name you entered is too ");
  EXPECT_EQ(o.correctPrompt, "\r\nCorrect (Y/n/abort)? ");
  EXPECT_EQ(o.abortedText, "\r\n[ABORTED]");
  EXPECT_EQ(o.yesDefaultTail, " (Y/n)? ");
  EXPECT_EQ(o.noDefaultTail, " (N/y)? ");
  EXPECT_EQ(o.lengthTooText, "The length of the entered data is too ");
  buildHeaderLabels(s.board);
  EXPECT_EQ(o.headerLabel[2], "From: ");
  EXPECT_EQ(o.headerLabel[3], "Subj: ");
}

TEST(DrawBar, EightySolidBlocksInBrightBlueOnTheLocalScreen) {
  SimBoard s;
  drawBar(s.board);
  EXPECT_EQ(s.localText(), esc + "0;1;34;40m" + std::string(80, '\xDB') + esc + "0;1;36m");
}

struct StatusCase {
  const char* what;
  const char* name;
  const char* city;
  const char* areaCode;
  const char* phone;
  bool chat;
  int pad;            // blanks on either side
  const char* text;   // the row between them, cut to 80
};

// The free columns are halved and rounded down. The 52 characters of the chat case leave 28, so 14
// blanks on either side fill the row. The 47 of the first case leave 33, so 16 on either side make
// only 79 columns.
TEST(DrawStatusLine, CentresTheCallerLineInRowOneAndCutsItAtEighty) {
  const StatusCase cases[] = {
      {"before a caller", "", "Springfield", "", "Keyboard", false, 16,
       "Unknown : Springfield, IL : Keyboard : 04-02-94"},
      {"with area code", "Ada Lovelace", "London", "555", "123-4567", false, 14,
       "Ada Lovelace : London, IL : 555-123-4567 : 04-02-94"},   // odd length: 79 columns
      {"chat requested", "Ada Lovelace", "London", "", "Remote", true, 14,
       "!CHAT! Ada Lovelace : London, IL : Remote : 04-02-94"},
      {"too long", "Maximilian Alexander Featherstonehaugh", "Llanfairpwllgwyngyll", "555", "123-4567", true, 0,
       "!CHAT! Maximilian Alexander Featherstonehaugh : Llanfairpwllgwyngyll, IL : 555-1"},
  };
  for (const auto& c : cases) {
    SimBoard s;
    s.board.user.currentUserName = c.name;
    s.board.user.currentRecord[userField::city] = c.city;
    s.board.user.currentRecord[userField::state] = "IL";
    s.board.user.currentRecord[userField::areaCode] = c.areaCode;
    s.board.user.currentRecord[userField::phoneNumber] = c.phone;
    s.board.out.chatRequested = c.chat;
    drawStatusLine(s.board);
    const std::string pad(static_cast<std::size_t>(c.pad), ' ');
    const std::string row = pad + c.text + pad;
    // The cursor position is saved before the row is drawn and restored afterwards, so drawing it
    // does not disturb the text being written below.
    EXPECT_EQ(s.localText(), esc + "s" + esc + "1;1H" + esc + "0;30;47m" + row + esc + "0;1;36;40m" + esc + "u")
        << c.what;
    // Reads row one back from the simulated screen, cut to the length of the row because an odd
    // text leaves the last column out.
    EXPECT_EQ(s.platform.simConsole().screen().rowText(1).substr(0, row.size()), row) << c.what;
    EXPECT_TRUE(s.board.out.statusLineShown);
  }
}

// Drawing has a side effect: an empty user name is replaced in the board's own state, not just on
// the screen.
TEST(DrawStatusLine, NamesAnUnknownCallerForTheRestOfThePass) {
  SimBoard s;
  drawStatusLine(s.board);
  EXPECT_EQ(s.board.user.currentUserName, "Unknown");
}

struct ClockCase {
  int elapsed;
  bool ansi;
  const char* shown;
  const char* seconds;
};

// Minutes are not turned into hours: 6005 seconds are 100 times 60 and 5, shown as "100:05". The
// colour set afterwards depends on ansiOn.
TEST(DrawClock, ShowsMinutesAndTwoDigitSecondsAtColumn73) {
  const ClockCase cases[] = {
      {0, false, "0:00", "00"},
      {65, false, "1:05", "05"},
      {6005, false, "100:05", "05"},
      {599, true, "9:59", "59"},
  };
  for (const auto& c : cases) {
    SimBoard s;
    s.board.out.ansiOn = c.ansi;
    // The clock shows the time since callStart, so the start is taken before time is advanced.
    s.board.time.callStart = s.clock().secondsSinceMidnight();
    s.clock().advanceBy(c.elapsed);
    drawClock(s.board);
    const std::string restore = c.ansi ? "0;1;37;40m" : "0;1;36;40m";
    EXPECT_EQ(s.localText(),
              esc + "s" + esc + "1;73H" + esc + "0;30;47m" + c.shown + esc + restore + esc + "u")
        << c.elapsed;
    EXPECT_EQ(s.board.out.secondsShown, c.seconds);
  }
}

TEST(ClearScreen, BlanksTheLocalScreenBelowTheStatusLineAndRedrawsIt) {
  SimBoard s;
  clearScreen(s.board);
  // No status line has been drawn yet, so none is redrawn here.
  EXPECT_EQ(s.localText(), esc + "2;1H" + esc + "0;1;36;40m" + esc + "2J\r\n");
  EXPECT_EQ(s.platform.simConsole().screen().cursorRow(), 2);

  drawStatusLine(s.board);
  // drawStatusLine() has already written a jump to row one. Searching from here finds only the one
  // that clearScreen() adds.
  const std::size_t before = s.localText().size();
  clearScreen(s.board);
  EXPECT_NE(s.localText().find(esc + "1;1H", before), std::string::npos);
  EXPECT_NE(s.platform.simConsole().screen().rowText(1).find("Unknown"), std::string::npos);
}

TEST(ClearScreen, SendsTheCallerAFormFeedOnlyWhileTheCarrierIsUp) {
  SimBoard s;
  s.connectCaller();
  clearScreen(s.board);
  // The ten NULs after the form feed are built with a count, since a literal would end at the
  // first. The second clearing, without a carrier, adds nothing to the same text.
  EXPECT_EQ(s.callerText(), std::string("\r\n\f") + std::string(10, '\0'));
  s.platform.simLine().dropCarrier();
  clearScreen(s.board);
  EXPECT_EQ(s.callerText(), std::string("\r\n\f") + std::string(10, '\0'));
}

// ansiOn is left off, so the built texts are plain. The local screen still gets escapes, because
// the status line, clock and bar bring their own.
TEST(Output, ANonAnsiCallerNeverReceivesAnEscape) {
  SimBoard s;
  s.connectCaller();
  buildColours(s.board);
  buildHeaderLabels(s.board);
  printLine(s.board,
            colour(s.board, Colour::brightRed) + "Red?" + s.board.out.headerLabel[1] + s.board.out.yesDefaultTail);
  drawStatusLine(s.board);
  drawClock(s.board);
  drawBar(s.board);
  clearScreen(s.board);
  EXPECT_EQ(s.callerText().find('\x1b'), std::string::npos);
  EXPECT_NE(s.localText().find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace orva
