/*
 * Writes to the line alone, which a local session leaves untouched.
 */
#include "terminal/caller_output.h"

#include "board/board.h"

namespace orva {

void sendToCaller(Board& b, std::string_view s) {
  if (!b.out.localOnly) b.line().write(s);
}

}  // namespace orva
