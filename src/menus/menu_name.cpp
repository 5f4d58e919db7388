#include "menus/menu_name.h"

#include "board/board.h"
#include "terminal/input.h"

namespace orva {

bool inputMenuName(Board& b) {
  InputState& in = b.in;
  in.fileMenuMode = true;
  in.upperCase = true;
  in.maxLength = 8;
  in.forbiddenSet = 3;
  inputLine(b);
  return in.lineFinished;
}

FileMenuScope::~FileMenuScope() { b_.in.fileMenuMode = false; }

}  // namespace orva
