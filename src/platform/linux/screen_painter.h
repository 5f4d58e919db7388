#pragma once
#include <array>
#include <string>

#include "platform/screen_grid.h"

namespace orva {

// Brings a real terminal up to date with the screen grid: only the cells that changed since the last
// paint, code page 437 as UTF-8, PC attributes as SGR colours, then the cursor where the grid has it.
class ScreenPainter {
 public:
  std::string paint(const ScreenGrid& grid);   // the bytes to send to the terminal
  void invalidate() { valid_ = false; }        // the next paint redraws everything

  static std::string sgrFor(const ScreenCell& cell);

 private:
  std::string scrollUp(std::uint64_t lines);

  std::array<ScreenCell, ScreenGrid::rows * ScreenGrid::columns> shown_{};
  bool valid_ = false;
  std::uint64_t scrolledSeen_ = 0;   // the grid's scroll count at the last paint
  int cursorRow_ = 0, cursorColumn_ = 0;   // where the last paint left the terminal's cursor
};

}  // namespace orva
