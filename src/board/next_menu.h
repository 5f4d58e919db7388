#pragma once

namespace orva {

// Menus that lead into one another return the menu that comes next; the call's one loop runs it.
enum class NextMenu { main, message, transfer, sysop };

}  // namespace orva
