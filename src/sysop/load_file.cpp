/*
 * Brings a file into the shared edit buffer, hands control to the line editor's menu and saves the
 * result under the same name. The buffer, its line limit and the next line index in b.edit must be
 * set before the menu runs. Afterwards the outputAborted flag decides between discarding the text
 * and saving it.
 */
#include <string>
#include <vector>

#include "board/board.h"
#include "board/letter_case.h"
#include "editors/compose_text.h"
#include "sysop/file_commands.h"
#include "sysop/file_name_prompt.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {

int loadLines(EditBuffer& buffer, const std::vector<std::string>& lines) {
  buffer.clear();
  int count = 0;
  for (const std::string& line : lines) {
    if (count == EditBuffer::maxLines) break;
    // Counted up first, so the text starts at index 1 and slot 0 is not filled.
    buffer.lines[static_cast<std::size_t>(++count)] = line.empty() ? " " : line.substr(0, loadedLineLength);
  }
  return count;
}

void loadFileIntoEditor(Board& b) {
  const std::string typed = askFileName(b, "Load file: ", b.display.displayFile, {.upperCase = true});
  if (typed.empty()) return;
  const std::string name = upperCased(typed);
  // Remembered before the file is looked for, so a mistyped name is offered again for correction.
  b.display.displayFile = name;
  if (!b.files().exists(name)) {
    printLine(b, colour(b, Colour::brightRed) + lineEnd + "\"" + name + "\" file not found.");
    return;
  }
  printText(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Loading \"" + name + "\" file into editor: ");
  std::vector<std::string> lines;
  // A failed read leaves no lines, and the editor then opens on an empty buffer.
  guarded(b, [&] { lines = b.files().readLines(name); });
  EditState& e = b.edit;
  const int count = loadLines(e.buffer, lines);
  printLine(b, colour(b, Colour::brightYellow) + numberText(count) + " lines loaded.");
  e.editLineLimit = EditBuffer::maxLines;
  // Typing goes on after the loaded text: 10 lines give 11.
  e.nextLineIndex = count + 1;
  lineEditorMenu(b);
  // The editor's help and "O" show files of their own: the name loaded is the one to remember.
  b.display.displayFile = name;
  if (b.display.outputAborted) {
    e.buffer.clear();
    return;
  }
  saveEditBuffer(b, name);
}

}  // namespace orva
