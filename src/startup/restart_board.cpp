#include "startup/board.h"
#include "startup/board_exits.h"
#include "startup/modem.h"
#include "startup/start_board.h"

namespace orva {

void exitBoard(Board&, int status) { throw ExitBoard{status}; }

void restartBoard(Board& b) {
  closeComPort(b);
  throw RestartBoard{};
}

}  // namespace orva
