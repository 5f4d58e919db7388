#include "menus/main_menu_commands.h"

#include "board/board.h"
#include "records/password.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

void toggleColour(Board& b) {
  b.out.ansiOn = !b.out.ansiOn;
  buildColours(b);
  if (!b.out.ansiOn) {
    printLocal(b, std::string(csi) + "0;1;36m");
    printLine(b, std::string(lineEnd) + "Ansi now off.");
  } else {
    printLine(b,
              std::string(lineEnd) + colour(b, Colour::brightYellow) + "Ansi now on." + colour(b, Colour::brightGreen));
  }
}

void toggleAutoPause(Board& b) {
  // Swaps 0 and 1, which holds only while the value is one of those two.
  b.display.autoPause = 1 - b.display.autoPause;
  printLine(b, std::string(lineEnd) + autoPauseText(b.display.autoPause));
}

void changePassword(Board& b) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Enter your NEW Password: ");
  const FieldDef& def = b.config.userFieldDefs[8];
  const TypedLine line = inputLine(b, {.upperCase = true,
                                       .inputMode = InputMode::masked,
                                       .forbiddenSet = ForbiddenSet::words,
                                       .maxLength = def.maxLength});
  if (static_cast<int>(line.text.size()) < def.minLength) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) +
                     "System Password change NOT made. (Min len =" + numberText(def.minLength));
    return;
  }
  b.user.currentRecord[userField::password] = hashPassword(line.text);
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + "Your new System Password is now in effect.");
}

}  // namespace orva
