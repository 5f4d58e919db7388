#include "editors/screen_row_edits.h"

#include <string>

#include "board/board.h"
#include "editors/screen_page.h"
#include "terminal/output.h"

namespace orva {

namespace {

constexpr std::size_t longestCarriedWord = 25;
constexpr int tabWidth = 8;
constexpr int lastTabFrom = 67;   // a tab from column 68 on would pass the last stop, 69

// The row's text from the cursor's column on (empty beyond its end).
std::string textFrom(Board& b, int column) {
  const std::string text = rowText(b, cursorRow(b));
  const auto at = static_cast<std::size_t>(column - screenPage::firstColumn);
  return at < text.size() ? text.substr(at) : std::string();
}

// Writes at the cursor and puts the cursor back.
void writeInPlace(Board& b, const std::string& text) {
  const int row = cursorRow(b), column = cursorColumn(b);
  printText(b, text);
  moveCursor(b, row, column);
}

}  // namespace

void insertBlank(Board& b) {
  if (static_cast<int>(rowText(b, cursorRow(b)).size()) >= screenPage::width) {
    beep(b);
    return;
  }
  writeInPlace(b, " " + textFrom(b, cursorColumn(b)));
}

void deleteCharacter(Board& b) {
  const int column = cursorColumn(b);
  if (column >= screenPage::lastCursorColumn) return;
  writeInPlace(b, textFrom(b, column + 1) + " ");
}

void backspace(Board& b) {
  // The caller's terminal is told to erase as well: a backspace alone leaves the character standing
  // there, and the caller would see text that is not in the letter.
  if (cursorColumn(b) > screenPage::firstColumn) printText(b, "\b \b");
}

void clearRow(Board& b) {
  moveCursor(b, cursorRow(b), screenPage::firstColumn);
  writeInPlace(b, std::string(screenPage::width, ' '));
}

void tabToStop(Board& b) {
  const int column = cursorColumn(b);
  if (column > lastTabFrom) return;
  const int stop = column + tabWidth - (column - screenPage::firstColumn) % tabWidth;
  moveCursor(b, cursorRow(b), stop);
}

void cursorToRowEnd(Board& b) {
  const int row = cursorRow(b);
  moveCursor(b, row, screenPage::firstColumn + static_cast<int>(rowText(b, row).size()));
}

std::string cutWordBeforeCursor(Board& b) {
  const int row = cursorRow(b), end = cursorColumn(b) - 1;
  const std::string cells = b.console().screen().rowText(row);
  int start = end;
  while (start > screenPage::firstColumn && cells[static_cast<std::size_t>(start - 2)] != ' ') --start;
  if (cells[static_cast<std::size_t>(end - 1)] == ' ') start = end + 1;
  if (static_cast<std::size_t>(end - start + 1) > longestCarriedWord) start = end;
  const std::string word = cells.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start + 1));
  if (!word.empty()) {
    moveCursor(b, row, start);
    printText(b, std::string(word.size(), ' '));
  }
  return word;
}

}  // namespace orva
