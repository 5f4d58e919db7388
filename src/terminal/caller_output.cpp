/*
 * Writes bytes straight to the caller's line without touching the local screen, and stays silent
 * in a local-only session.
 */
#include "terminal/caller_output.h"

#include <string>

#include "board/board.h"

namespace orva {

void sendToCaller(Board& b, std::string_view s) {
  if (!b.out.localOnly) b.line().write(s);
}

void eraseForCaller(Board& b, std::size_t count) {
  if (b.out.localOnly || count == 0) return;
  std::string erase;
  for (std::size_t i = 0; i < count; ++i) erase += "\b \b";
  b.line().write(erase);
}

}  // namespace orva
