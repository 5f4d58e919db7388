#pragma once
#include <string>

namespace orva {

// The idle limit of a call, and the one a transfer chosen with the goodbye option leaves behind: the
// prompt after that transfer times out at once into the logoff.
inline constexpr int callerIdleSeconds = 360;
inline constexpr int goodbyeIdleSeconds = 1;

struct InputState {
  std::string inputText;   // the line being typed
  std::string carryText;
  int carryMode = 0;
  int prefillMode = 0;
  int wordLength = 0;
  // Sticky.
  bool capsLock = false;
  bool fileMenuMode = false;
  int idleLimitSeconds = callerIdleSeconds;
  int lastKeySeconds = 0;
  bool carrierUp = false;
  bool chatPending = false;
  bool inChat = false;
  bool chatDone = false;
  // The sysop took the board with F3 during a call: until the sysop menu is left, only the local
  // keyboard types, and what the caller sends meanwhile is dropped.
  bool localKeysOnly = false;

  // The time-out ends the call through the logoff's goodbye rather than as a caller gone quiet: a
  // limit this short is no caller's.
  bool goodbyeAfterTransfer() const { return idleLimitSeconds < 20; }
};

}  // namespace orva
