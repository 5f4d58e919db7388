/*
 * Prints column headings and a rule, then shows the log file beneath them.
 */
#include <string>

#include "board/board.h"
#include "sysop/sysop_commands.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

void showNewUserLog(Board& b) {
  // The blanks start City/State at column 22, Date at 46 and Time at 57.
  printText(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Newuser Name" + std::string(9, ' ') +
                   "City/State" + std::string(14, ' ') + "Date" + std::string(7, ' ') + "Time" + lineEnd +
                   colour(b, Colour::yellow) + dividerLine(b, 75));
  showTextFile(b, "NEWUSER.LOG");
}

}  // namespace orva
