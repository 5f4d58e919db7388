#pragma once
#include "board/next_menu.h"

namespace orva {
struct Board;

// "UL/DL [section]: ", the file area's menu; returns the menu the caller leaves for.
NextMenu transferMenu(Board& b);

}  // namespace orva
