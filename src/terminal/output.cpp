#include "terminal/output.h"

#include <string>

#include "board/board.h"
#include "terminal/call_clock.h"
#include "terminal/caller_output.h"
#include "terminal/input.h"

namespace orva {

void printText(Board& b, std::string_view s) {
  b.console().write(s);
  if (!b.out.localOnly) b.line().write(s);
}

// Text and line end are joined in the shared lineBuffer first, so both go out in one write and the
// buffer's storage is reused from line to line.
void printLine(Board& b, std::string_view s) {
  std::string& text = b.out.lineBuffer;
  text.assign(s);
  text += lineEnd;
  printText(b, text);
}

void printLocal(Board& b, std::string_view s) { b.console().write(s); }

// The two sides need different strings: localErase blanks the cell and draws the cursor block
// again, while remoteBackspace only moves the caller's cursor. Each side's string is collected
// first and sent in one write. A count of 0 changes nothing on either screen.
void eraseBack(Board& b, std::size_t count) {
  std::string local;
  std::string caller;
  for (std::size_t i = 0; i < count; ++i) {
    local += b.out.localErase;
    caller += b.out.remoteBackspace;
  }
  printLocal(b, local);
  sendToCaller(b, caller);
}

void beep(Board& b) {
  // During a call the bell is the caller's; the sysop is not disturbed by it.
  if (b.out.localOnly) b.console().beep();
  else b.line().write("\x07");
}

// A text of 28 characters starts at column offset (80 - 28) / 2 = 26. Text of 80 characters or
// more gives 0, which keeps the size passed to centred's blanks from going negative.
int centreColumn(std::string_view text) {
  const int pad = (80 - static_cast<int>(text.size())) / 2;
  return pad > 0 ? pad : 0;
}

std::string centred(std::string_view text) {
  return std::string(static_cast<std::size_t>(centreColumn(text)), ' ') + std::string(text);
}

std::string dividerLine(const Board& b, int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += b.out.dividerChar;
  return line;
}

void buildColours(Board& b) {
  OutputState& o = b.out;
  // Clearing comes first so that without ANSI each entry stays empty, and the strings built below
  // then carry plain text with no sequences.
  for (int i = 0; i < 18; ++i) o.colours[i].clear();
  if (o.ansiOn) {
    for (int i = 0; i <= 7; ++i) {
      o.colours[i] = ansiColour(static_cast<Colour>(i));
      o.colours[10 + i] = ansiColour(static_cast<Colour>(10 + i));
    }
  }
  o.ansiSuffix = o.ansiOn ? ".ANS" : "";
  o.dividerChar = o.ansiOn ? "\xC4" : "-";
  o.cursorBlock = colour(b, Colour::brightWhite) + "\xDB\b";
  // Starts with the cursor on the block: the blank wipes the block, two backspaces step onto the
  // last character, the next blank wipes that, and one more backspace puts the new block in its
  // place. It copies cursorBlock, which must therefore be set before it.
  o.localErase = " \b\b \b" + o.cursorBlock;
  o.remoteBackspace = "\b";
  o.nameTooText = std::string(lineEnd) + colour(b, Colour::brightRed) + "The name you entered is too ";
  o.correctPrompt = std::string(lineEnd) + colour(b, Colour::brightGreen) + "Correct (Y/n/abort)? ";
  o.abortedText = std::string(lineEnd) + colour(b, Colour::brightRed) + "[ABORTED]";
  o.yesDefaultTail = colour(b, Colour::brightGreen) + " (Y/n)? " + colour(b, Colour::brightWhite);
  o.noDefaultTail = colour(b, Colour::brightRed) + " (N/y)? " + colour(b, Colour::brightWhite);
  o.lengthTooText = colour(b, Colour::brightRed) + "The length of the entered data is too ";
}

const std::string& colour(const Board& b, Colour c) { return b.out.colours[static_cast<int>(c)]; }

// The tens digit selects the intensity and the last digit the hue: brightRed (1) gives
// "0;1;31;40m", red (11) gives "0;31;40m". The leading 0 resets earlier attributes, so a bright
// colour does not leak into a normal one.
std::string ansiColour(Colour c) {
  const int n = static_cast<int>(c);
  return std::string(csi) + (n < 10 ? "0;1;" : "0;") + std::to_string(30 + n % 10) + ";40m";
}

void buildHeaderLabels(Board& b) {
  const char* const labels[] = {"To  : ", "From: ", "Subj: ", "Date: "};
  // The labels sit at 1 to 4, so the array index is one less. They copy the colours in force now
  // and do not follow a later buildColours.
  for (int i = 1; i <= 4; ++i)
    b.out.headerLabel[i] = colour(b, Colour::brightCyan) + labels[i - 1] + colour(b, Colour::brightWhite);
}

void drawBar(Board& b) {
  printLocal(b, std::string(csi) + "0;1;34;40m" + std::string(80, '\xDB') + csi + "0;1;36m");
}

void drawStatusLine(Board& b) {
  CurrentUser& u = b.user;
  // The fallback is stored in the user state, not just shown, so later readers of currentUserName
  // see "Unknown" too.
  if (u.currentUserName.empty()) u.currentUserName = "Unknown";
  std::string phone = u.currentRecord[userField::phoneNumber];
  if (!u.currentRecord[userField::areaCode].empty()) phone = u.currentRecord[userField::areaCode] + "-" + phone;
  updateDateTime(b);
  std::string text = u.currentUserName + " : " + u.currentRecord[userField::city] + ", " +
                     u.currentRecord[userField::state] + " : " + phone + " : " + b.time.todayText;
  if (b.out.chatRequested) text = "!CHAT! " + text;
  const std::string pad(static_cast<std::size_t>(centreColumn(text)), ' ');
  // Text longer than 80 characters gets no padding and is cut here, so it cannot run over into row
  // 2.
  const std::string row = (pad + text + pad).substr(0, 80);
  printLocal(b, std::string(csi) + "s" + csi + "1;1H" + csi + "0;30;47m" + row + csi + "0;1;36;40m" + csi + "u");
  b.out.statusLineShown = true;
}

// Minutes are not split into hours: 3725 seconds show as 62:05. The seconds drawn are kept in
// secondsShown, which tickClock compares to decide whether a redraw is due.
void drawClock(Board& b) {
  updateElapsed(b);
  const int minutes = b.time.elapsedSeconds / 60;
  const int seconds = b.time.elapsedSeconds % 60;
  const std::string twoDigits = (seconds < 10 ? "0" : "") + std::to_string(seconds);
  std::string text = std::string(csi) + "0;30;47m" + std::to_string(minutes) + ":" + twoDigits + csi +
                     "0;1;36;40m" + csi + "u";
  // ANSI callers' screens are restored in bright white rather than cyan.
  if (b.out.ansiOn)
    for (auto at = text.find(";36"); at != std::string::npos; at = text.find(";36", at + 3)) text[at + 2] = '7';
  printLocal(b, std::string(csi) + "s" + csi + "1;73H" + text);
  b.out.secondsShown = twoDigits;
}

void clearScreen(Board& b) {
  printLocal(b, std::string(csi) + "2;1H" + csi + "0;1;36;40m" + csi + "2J" + lineEnd);
  // checkCarrier comes first because carrierUp may be out of date; with the carrier gone nothing
  // is sent.
  if (!b.out.localOnly && b.config.comPort > 0) {
    checkCarrier(b);
    if (b.in.carrierUp) b.line().write(std::string("\r\n\f") + std::string(10, '\0'));
  }
  // The clear wiped row 1 as well, so a status line that was on screen has to be drawn again.
  if (b.out.statusLineShown) drawStatusLine(b);
}

}  // namespace orva
