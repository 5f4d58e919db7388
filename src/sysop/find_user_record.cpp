#include <string>

#include "board/board.h"
#include "records/text_fields.h"
#include "sysop/user_editor.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "users/user_index.h"

namespace orva {

void findUserRecord(Board& b, UserEditor& editor) {
  printText(b, std::string(lineEnd) + "Find & Display Userfile" + doubleLineEnd + colour(b, Colour::brightGreen) +
                   "Enter User's Name: ");
  // Normalised before the test below, so a line of blanks counts as no name.
  const std::string name =
      normaliseSpaces(inputLine(b, {.maxLength = b.config.userFieldDefs[userField::userName].maxLength,
                                    .capitaliseFirst = true})
                          .text);
  if (name.empty()) return;
  const int number = findUserByName(b, name);
  if (number == 0) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Userfile does not exist.");
    return;
  }
  editor.selected = number;
  printLine(b, "");
  showUserRecord(b, editor);
}

}  // namespace orva
