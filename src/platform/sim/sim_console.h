#pragma once
#include <deque>
#include <string>
#include <string_view>
#include "platform/console.h"
#include "platform/screen_grid.h"
#include "platform/sim/plain_text.h"

namespace orva {
class SimClock;

// The sysop's screen and keyboard in a test: keys come from a script, every byte written goes into a
// real screen grid and is kept as written.
class SimConsole : public Console {
 public:
  explicit SimConsole(SimClock& clock) : clock_(clock) {}

  int readKey() override;
  void write(std::string_view bytes) override;
  void beep() override { ++beeps_; }
  ScreenGrid& screen() override { return screen_; }
  const ScreenGrid& screen() const { return screen_; }
  void showCursor(bool visible) override { cursorVisible_ = visible; }
  bool cursorVisible() const { return cursorVisible_; }

  // The sysop types: ordinary key bytes, or an extended key (0, then its scan code, as keys.h).
  void press(std::string_view keyBytes);
  void pressExtended(int scanCode);
  std::string takeKeys();   // every key waiting, as bytes (a program run from the console reads them)
  bool keyWaiting() const { return !keys_.empty(); }
  int keysWaiting() const { return static_cast<int>(keys_.size()); }

  const std::string& written() const { return written_; }        // every byte, as the board wrote it
  const std::string& plainText() const { return plain_.text(); }  // the same without ANSI sequences
  int beepCount() const { return beeps_; }

 private:
  SimClock& clock_;
  std::deque<int> keys_;
  ScreenGrid screen_;
  std::string written_;
  PlainText plain_;
  int beeps_ = 0;
  bool cursorVisible_ = false;
};

}  // namespace orva
