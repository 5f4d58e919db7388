/*
 * Turns the caller's details into lines known by their position alone, so their order must not
 * change.
 */
#include "menus/drop_file.h"

#include <algorithm>

#include "board/board.h"

namespace orva {

std::string formatDropFile(const DropFile& drop) {
  const std::string lines[] = {drop.userName,
                               std::to_string(std::max(drop.comPort, 0)),
                               drop.speed,
                               std::to_string(std::max(drop.minutesLeft, 0)),
                               drop.colour ? "G" : "M",
                               "S",
                               std::to_string(std::max(drop.recordNumber, 0))};
  std::string bytes;
  // An empty field still gets its line end, which keeps the later fields in place.
  for (const std::string& line : lines) bytes += line + lineEnd;
  return bytes;
}

}  // namespace orva
