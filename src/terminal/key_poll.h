#pragma once

namespace orva {
struct Board;

// What one pass of a key-waiting loop took from the caller's line and the local keyboard.
struct KeyPress {
  int code = -1;           // the key used, -1 when neither side typed
  bool fromCaller = false;
  bool extended = false;   // a local extended key (code 0); scan holds its scan code
  int scan = 0;
  // The scan code of an extended key the local keyboard gave in this pass, also when the caller's
  // byte is the key: a busy line must not swallow the sysop's function keys. 0 when there was none.
  int localScan = 0;
  bool present() const { return code >= 0; }
};

enum class KeyOrder { callerFirst, localFirst };

// Takes one character from the caller's line (when a COM port is configured) and one key from the
// local keyboard, both in the same pass; the first of the two in the given order is the key and the
// other is dropped.
KeyPress takeKey(Board& b, KeyOrder order = KeyOrder::callerFirst);

// Brings the call clock up to date; once a new second has begun, redraws the clock and checks the
// carrier. Returns false when that check found the carrier gone. Throws HangUp when the machine
// asks the board to stop.
bool tickClock(Board& b);

// Sleeps until a key or a line byte arrives or the call clock reaches its next second, so that
// waiting loops redraw the clock once a second and never spin.
void waitForKeyOrTick(Board& b);

}  // namespace orva
