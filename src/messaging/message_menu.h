#pragma once
#include "board/next_menu.h"

namespace orva {
struct Board;

// The menu of the current message base; returns the menu the caller leaves for.
NextMenu messageMenu(Board& b);

}  // namespace orva
