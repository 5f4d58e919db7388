#pragma once
#include <string_view>
#include "platform/screen_grid.h"

namespace orva {

// The local screen and keyboard where the sysop watches every call.
class Console {
 public:
  virtual ~Console() = default;
  // Next key byte, or -1 when none is waiting. Extended keys are two bytes: 0, then the scan code.
  virtual int readKey() = 0;
  virtual void write(std::string_view bytes) = 0;  // goes through the screen grid's ANSI interpreter
  virtual void beep() = 0;                          // the local speaker
  virtual ScreenGrid& screen() = 0;
  // The hardware cursor: hidden, as the board draws its own block cursor, except where a screen
  // (the full-screen editor) shows it.
  virtual void showCursor(bool visible) { (void)visible; }
};

}  // namespace orva
