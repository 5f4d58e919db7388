#include "menus/menu_name.h"

#include "board/board.h"
#include "terminal/input.h"

namespace orva {

TypedLine inputMenuName(Board& b) {
  b.in.fileMenuMode = true;
  return inputLine(b, {.upperCase = true, .forbiddenSet = ForbiddenSet::menuNames, .maxLength = 8});
}

FileMenuScope::~FileMenuScope() { b_.in.fileMenuMode = false; }

}  // namespace orva
