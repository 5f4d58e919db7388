#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "editors/compose_text.h"
#include "records/letter_case.h"
#include "sysop/file_commands.h"
#include "sysop/file_name_prompt.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {

std::vector<std::string> loadLines(const std::vector<std::string>& lines) {
  std::vector<std::string> loaded;
  for (const std::string& line : lines) {
    if (static_cast<int>(loaded.size()) == longestText) break;
    loaded.push_back(line.empty() ? " " : line.substr(0, loadedLineLength));
  }
  return loaded;
}

void loadFileIntoEditor(Board& b) {
  const std::string typed = askFileName(b, "Load file: ", b.display.displayFile, {.upperCase = true});
  if (typed.empty()) return;
  const std::string name = upperCased(typed);
  b.display.displayFile = name;
  if (!b.files().exists(name)) {
    printLine(b, colour(b, Colour::brightRed) + lineEnd + "\"" + name + "\" file not found.");
    return;
  }
  printText(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Loading \"" + name + "\" file into editor: ");
  std::vector<std::string> lines;
  guarded(b, [&] { lines = b.files().readLines(name); });
  const std::vector<std::string> loaded = loadLines(lines);
  printLine(b, colour(b, Colour::brightYellow) + numberText(static_cast<long long>(loaded.size())) + " lines loaded.");
  b.edit.editLineLimit = longestText;
  const std::optional<std::vector<std::string>> text = editText(b, Draft{}, loaded);
  // The editor's help shows a file of its own: the name loaded is the one to remember.
  b.display.displayFile = name;
  if (!text) return;
  saveEditBuffer(b, name, *text);
}

}  // namespace orva
