#include <string>

#include "board/board.h"
#include "menus/information.h"
#include "menus/user_search_line.h"
#include "records/letter_case.h"
#include "records/text_fields.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "users/menu_prompt.h"
#include "users/user_file.h"

namespace orva {
namespace {

// Empty when the caller typed nothing, or a sysop key cut the input short.
std::string readPattern(Board& b) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Enter Match Pattern: ");
  const TypedLine line = inputLine(
      b, {.forbiddenSet = ForbiddenSet::names, .maxLength = 20, .capitaliseFirst = true, .pretyped = "All"});
  if (!line.finished) return {};
  return upperCased(normaliseSpaces(line.text));
}

void printHeading(Board& b) {
  printText(b, std::string(lineEnd) + "Userfile Search");
  showAbortHint(b);
  printLine(b, std::string(lineEnd) + colour(b, Colour::cyan) + "Name" + std::string(16, ' ') + "From" +
                   std::string(15, ' ') + "Last Call" + "   Calls   Posts   Reads");
  printLine(b, colour(b, Colour::brightBlue) + dividerLine(b, 75) + colour(b, Colour::brightCyan));
}

}  // namespace

void userSearch(Board& b) {
  b.display.pageLineCount = 0;
  endCallWhenTimeIsUp(b);
  const std::string pattern = readPattern(b);
  if (pattern.empty()) return;
  printHeading(b);
  int listed = 0;
  // Only the first read names a record; the later ones take no number, so they depend on the
  // position the previous read left.
  for (auto record = readUserRecord(b, 1); record; record = readNextUserRecord(b)) {
    // Deleted records hold blanks; no real name is that short.
    if (record->fields[userField::userName].size() < 5) continue;
    // "ALL" as the whole pattern skips matching. Otherwise a match may start anywhere: "SON" finds
    // "ANDERSON", and "ALLEN" is an ordinary search.
    if (pattern != "ALL" && userSearchText(*record).find(pattern) == std::string::npos) continue;
    checkAbortKeys(b);
    if (b.display.outputAborted) return;
    printPagedLine(b, userSearchLine(*record));
    if (b.display.outputAborted) return;
    ++listed;
    pagePause(b);
    // An abort at the pause still prints the total, while the two earlier checks return without
    // it.
    if (b.display.outputAborted) break;
  }
  printLine(b, colour(b, Colour::white) + std::to_string(listed) + " system user" + (listed == 1 ? "" : "s") + ".");
}

}  // namespace orva
