#include <string>

#include "board/board.h"
#include "board/date_number.h"
#include "records/letter_case.h"
#include "records/numeric_value.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "transfer/list_files.h"
#include "transfer/transfer_commands.h"

namespace orva {
namespace {

void listWithCount(Board& b, const char* countLabel) {
  b.display.pageLineCount = 1;
  listFiles(b);
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + countLabel +
                   colour(b, Colour::brightWhite) + numberText(b.transfer.listedCount));
}

}  // namespace

void listFilesCommand(Board& b) { listWithCount(b, "Total files:"); }

void newFilesCommand(Board& b) {
  std::string answer;
  for (;;) {
    const std::string& lastCall = b.user.currentRecord[userField::lastCallDate];
    const std::string offered = dateToNumber(numericValue(lastCall) == 0 ? b.time.todayText : lastCall);
    printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Search from date (YYMMDD): ");
    const TypedLine typed = inputLine(
        b, {.upperCase = true, .forbiddenSet = ForbiddenSet::words, .maxLength = 6, .pretyped = offered});
    if (!typed.finished) return;
    answer = typed.text;
    if (!answer.empty() && !checkNumeric(answer)) break;
    printLine(b, colour(b, Colour::brightRed) + "YYMMDD numeric format only.");
  }
  if (answer.size() != 6) return;
  b.transfer.searchDate = wholeValue(answer);
  b.transfer.newFilesMode = true;
  listWithCount(b, "New files:");
}

void searchFilesCommand(Board& b) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Search for: ");
  const TypedLine typed = inputLine(b, {.upperCase = true, .forbiddenSet = ForbiddenSet::names, .maxLength = 8});
  if (!typed.finished || typed.text.empty()) return;
  b.transfer.searchText = upperCased(typed.text);
  b.transfer.searchMode = true;
  listWithCount(b, "Matches found:");
}

}  // namespace orva
