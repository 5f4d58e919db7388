#pragma once
#include <string_view>

namespace orva {
struct Board;

// The day's time check before a prompt: when the time is used up the check has said so, and the call
// ends with the goodbye text.
void endCallWhenTimeIsUp(Board& b);
// The head of a menu's prompt: the time check, then CR LF, the minutes left and the menu's name
// ("MAIN MENU: ").
void menuPrompt(Board& b, std::string_view name);

}  // namespace orva
