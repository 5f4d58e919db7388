/*
 * Converts between base numbers and letters and decides which message bases a caller may use.
 * Stepping to another base goes through the same access test, while listing leaves the choice to
 * the function passed in.
 */
#include "messaging/message_bases.h"

#include "board/board.h"
#include "messaging/message_index.h"
#include "terminal/output.h"
#include "terminal/two_columns.h"

namespace orva {

char baseLetter(int base) { return static_cast<char>('A' + base - 1); }

int baseOfLetter(const std::string& key) {
  if (key.size() != 1) return 0;
  const char c = key[0];
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  return 0;
}

bool baseExists(const Board& b, int base) { return b.config.messageBaseName(base) != "NA"; }

bool mayUseBase(const Board& b, int base) {
  // The range test must stay first: it keeps numbers outside 1 to 26 from reaching the name
  // lookup.
  return base >= 1 && base <= messageBaseCount && baseExists(b, base) &&
         b.user.effectiveMessageAccess.find(baseLetter(base)) != std::string::npos;
}

int nextUsableBase(const Board& b, int from, int direction) {
  // The starting base itself is not tested, so from 0 upwards the search begins at base 1.
  for (int base = from + direction; base >= 1 && base <= messageBaseCount; base += direction)
    if (mayUseBase(b, base)) return base;
  return 0;
}

void listBases(Board& b, bool (*listed)(const Board&, int)) {
  TwoColumns columns(b);
  for (int base = 1; base <= messageBaseCount; ++base)
    if (listed(b, base)) columns.add(Colour::brightYellow, baseLetter(base), b.config.messageBaseName(base));
  columns.closeRow();
}

}  // namespace orva
