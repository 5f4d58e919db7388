#pragma once

namespace orva {
struct Board;

[[noreturn]] void mainMenu(Board& b);

}  // namespace orva
