/*
 * Drains the line into a string until readByte gives -1; possibly empty.
 */
#include "board/board.h"
#include "startup/modem.h"

namespace orva {

std::string takeModemText(Board& b) {
  std::string text;
  for (int c = b.line().readByte(); c != -1; c = b.line().readByte()) text += static_cast<char>(c);
  return text;
}

}  // namespace orva
