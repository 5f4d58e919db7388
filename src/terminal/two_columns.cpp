/*
 * Lays out a menu two entries to a row: the first entry sets the gap before the second, and the
 * second ends the row and resets both fields.
 */
#include "terminal/two_columns.h"

#include <algorithm>
#include <string>

#include "board/board.h"

namespace orva {

void TwoColumns::add(Colour c, char key, std::string_view name) {
  printText(b_, std::string(static_cast<std::size_t>(indent_), ' ') + colour(b_, c) + "[" + key + "] " +
                    std::string(name));
  if (open_) {
    closeRow();
  } else {
    open_ = true;
    // A 12-character name leaves 18 blanks, and a name of 29 or more leaves one.
    indent_ = std::max(30 - static_cast<int>(name.size()), 1);
  }
}

void TwoColumns::closeRow() {
  if (!open_) return;
  printLine(b_, "");
  open_ = false;
  indent_ = 0;
}

}  // namespace orva
