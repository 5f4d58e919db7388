/*
 * Fills one two-column list from two loops, the message bases that exist and then the access
 * levels, and closes its row last.
 */
#include "sysop/access_choices.h"

#include "board/board.h"
#include "messaging/message_bases.h"
#include "messaging/message_index.h"
#include "terminal/output.h"
#include "terminal/two_columns.h"

namespace orva {

void listMessageAccessChoices(Board& b) {
  printLine(b, "");
  TwoColumns columns(b);
  for (int base = 1; base <= messageBaseCount; ++base)
    if (baseExists(b, base)) columns.add(Colour::brightMagenta, baseLetter(base), b.config.messageBaseName(base));
  // Starts at 1, so accessLevelNames[0] is not listed; digit 3 pairs '3' with accessLevelNames[3].
  for (int digit = 1; digit <= 9; ++digit)
    columns.add(Colour::brightCyan, static_cast<char>('0' + digit),
                b.config.accessLevelNames[static_cast<std::size_t>(digit)]);
  columns.closeRow();
}

}  // namespace orva
