#pragma once
#include "board/next_menu.h"

namespace orva {
struct Board;

// The sysop's tools until the sysop leaves for another menu; returns that menu.
NextMenu sysopMenu(Board& b);

}  // namespace orva
