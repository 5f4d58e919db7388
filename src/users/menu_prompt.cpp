/*
 * Checks the time limit before a prompt is built, so a caller whose time is up gets the goodbye
 * and never sees the menu name.
 */
#include "users/menu_prompt.h"

#include <string>

#include "board/board.h"
#include "terminal/call_clock.h"
#include "terminal/output.h"
#include "users/hang_up.h"

namespace orva {

void endCallWhenTimeIsUp(Board& b) {
  checkTimeLimit(b);
  if (b.time.timeExpired) endCall(b);
}

void menuPrompt(Board& b, std::string_view name) {
  endCallWhenTimeIsUp(b);
  buildTimeLeftTag(b);
  printText(b, std::string(lineEnd) + b.time.timeLeftTag + std::string(name));
}

}  // namespace orva
