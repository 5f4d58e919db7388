#pragma once
#include "board/next_menu.h"

namespace orva {
struct Board;

// The main menu's cycle until the caller leaves for another menu; returns that menu.
NextMenu mainMenu(Board& b);

}  // namespace orva
