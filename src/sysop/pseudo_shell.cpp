#include "sysop/pseudo_shell.h"

#include <algorithm>
#include <string>

#include "board/board.h"
#include "records/letter_case.h"
#include "sysop/command_output.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

namespace {

// Three characters to a name, run together without separators; two-letter names are padded with a
// blank.
constexpr std::string_view refusedCommands = "RD REMCD CHDFORFDIDELERADEBDISSUBSETMODLABUNDBACRESREPSYSREN";

}  // namespace

bool refusedShellCommand(std::string_view line) {
  // A line of blanks finds no start, so the size is used instead. The empty piece that results is
  // found in any string, and the line is refused.
  const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
  return refusedCommands.find(upperCased(std::string(line.substr(start, 3)))) != std::string_view::npos;
}

void pseudoShell(Board& b) {
  for (;;) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) +
                     "DOS Psuedo Shell - Use EXTREME caution with this command.");
    printText(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + b.files().currentDirectory() + ">");
    const TypedLine line = inputLine(b, {.maxLength = 60});
    if (!line.finished || line.text.empty() || upperCased(line.text) == "EXIT") return;
    if (refusedShellCommand(line.text)) {
      printLine(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "That DOS command is not allowed here.");
      continue;
    }
    showCommandOutput(b, line.text);
  }
}

}  // namespace orva
