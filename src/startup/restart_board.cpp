/*
 * Both functions end a pass by throwing: ExitBoard stops runBoardWatched's loop, RestartBoard
 * starts another with a fresh Board.
 */
#include "startup/board.h"
#include "startup/board_exits.h"
#include "startup/modem.h"
#include "startup/start_board.h"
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
