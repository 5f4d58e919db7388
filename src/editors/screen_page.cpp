#include "editors/screen_page.h"

#include <string>

#include "board/board.h"
#include "editors/edit_session.h"
#include "editors/screen_keys.h"
#include "terminal/caller_output.h"
#include "terminal/output.h"

namespace orva {

namespace {

// The buffer position of a row of a page.
std::size_t lineIndex(int page, int row) {
  return static_cast<std::size_t>(page * screenPage::rows + row - screenPage::firstRow + 1);
}

void drawFrame(Board& b, const Draft& draft, int page) {
  clearScreen(b);
  // The caller's terminal may take the form feed of clearScreen for a line feed; the page must
  // show no leftovers there, as the text is read back from the local screen only.
  sendToCaller(b, std::string(csi) + "2J");
  paint(b, Colour::brightCyan);
  moveCursor(b, 24, 8);
  printText(b, "    ORVA Screen Editor v1.0 - 100 Lines Max - ESCape to Exit  ");
  paint(b, Colour::brightMagenta);
  moveCursor(b, 2, 5);
  printText(b, "TO : ");
  paint(b, Colour::brightWhite);
  printText(b, draft.addressee);
  moveCursor(b, 2, 35);
  paint(b, Colour::brightMagenta);
  printText(b, "SUBJECT: ");
  paint(b, Colour::brightWhite);
  printText(b, draft.subject.substr(0, 35));
  paint(b, Colour::brightYellow);
  moveCursor(b, screenPage::firstRow, 1);
  for (int row = 1; row <= screenPage::rows; ++row) printLine(b, screenLineLabel(page * screenPage::rows + row));
}

void drawPageText(Board& b, const EditBuffer& buffer, int page) {
  paint(b, Colour::brightWhite);
  for (int row = screenPage::firstRow; row <= screenPage::lastRow; ++row) {
    const std::string& line = buffer.lines[lineIndex(page, row)];
    if (line.empty()) continue;
    moveCursor(b, row, screenPage::firstColumn);
    printText(b, line);
  }
  moveCursor(b, screenPage::firstRow, screenPage::firstColumn);
}

}  // namespace

void paint(Board& b, Colour c) {
  printLocal(b, ansiColour(c));
  if (!colour(b, c).empty()) sendToCaller(b, colour(b, c));
}

void moveCursor(Board& b, int row, int column) {
  printText(b, std::string(csi) + std::to_string(row) + ";" + std::to_string(column) + "H");
}

int cursorRow(Board& b) { return b.console().screen().cursorRow(); }
int cursorColumn(Board& b) { return b.console().screen().cursorColumn(); }

std::string screenLineLabel(int n) {
  // The fixed width of four keeps each label in columns 1 to 4, just left of the text at column 5.
  const std::string label = "  " + numberText(n) + ": ";
  return label.substr(label.size() - 4);
}

std::string rowText(Board& b, int row) {
  std::string text = b.console().screen().rowText(row).substr(screenPage::firstColumn - 1, screenPage::width);
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps round to 0, so everything is
  // erased and the result is empty.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void showPage(Board& b, const EditSession& s, int page) {
  drawFrame(b, s.draft, page);
  drawPageText(b, s.buffer, page);
}

void storePage(Board& b, EditBuffer& buffer, int page) {
  for (int row = screenPage::firstRow; row <= screenPage::lastRow; ++row)
    buffer.lines[lineIndex(page, row)] = rowText(b, row);
}

void showEditorHelp(Board& b) {
  clearScreen(b);
  paint(b, Colour::brightCyan);
  printLine(b, std::string(lineEnd) + "ORVA Screen Editor Command Help" + lineEnd);
  paint(b, Colour::brightWhite);
  static const char* const lines[] = {
      "CRSR Control Keys OR: Ctrl-U = CrsrUp,   Ctrl-D = Crsr Down",
      "                      Ctrl-L = CrsrLeft, Ctrl-R = CrsrRight",
      "CTRL-Y : Deletes the entire current line and home's the cursor.",
      "HOME/Ctrl-S: Cursor to the start of current line.",
      "END/Ctrl-E: Cursor to the end of the current line.",
      "CTRL-T: Cursor to the top line of the current page.",
      "CTRL-B: Cursor to the bottom line of the current page.",
      "PGUP/Ctrl-P: Display the Previous screen page.",
      "PGDN/Ctrl-N: Display the Next screen page.",
      "ESCape: Exit screen editor to command prompt: Save, Abort or Continue.",
      "BACKSPACE: Delete the character to the left of the cursor.",
      "DELete: Delete one character at the current cursor position.",
      "INSert: Insert one space at the current cursor position.",
      "NEXT PAGE WRAP: Occurs automatically at the end of the page.",
      "PREV PAGE WRAP: Occurs automatically at the top of the page.",
      "OVERSTRIKE Mode is ALWAYS on.",
      "INSERT typing mode is NOT supported.",
      "Word Wrap occurs at column 78.",
  };
  for (const char* line : lines) printLine(b, line);
  printLine(b, std::string("Word Wrap does not insert text on next line, it overwrites it.") + lineEnd);
  paint(b, Colour::brightRed);
  printText(b, "PRESS [ENTER] TO RESUME EDITING.");
  // Any key, a cursor key too: read whole, none of its sequence is left to be typed into the page.
  waitForEditorKey(b);
  paint(b, Colour::brightWhite);
}

}  // namespace orva
