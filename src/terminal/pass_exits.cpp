/*
 * Leaves the board or starts it over by throwing, so the stack unwinds; restartBoard closes the
 * port before its throw.
 */
#include "terminal/pass_exits.h"

#include "board/board.h"
#include "board/board_exits.h"
#include "terminal/line_control.h"
#include "terminal/output.h"

namespace orva {

void exitBoard(Board& b, int status) {
  printLocal(b, std::string(csi) + "0;37;40m");
  throw ExitBoard{status};
}

void restartBoard(Board& b) {
  closeComPort(b);
  throw RestartBoard{};
}

}  // namespace orva
