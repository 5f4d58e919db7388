#pragma once
#include <string>

namespace orva {

struct InputState {
  std::string inputText;   // the line being typed
  std::string carryText;
  int carryMode = 0;
  int prefillMode = 0;
  int wordLength = 0;
  // Sticky.
  bool capsLock = false;
  bool fileMenuMode = false;
  int idleLimitSeconds = 360;
  int lastKeySeconds = 0;
  bool carrierUp = false;
  bool chatPending = false;
  bool inChat = false;
  bool chatDone = false;
  // The sysop took the board with F3 during a call: until the sysop menu is left, only the local
  // keyboard types, and what the caller sends meanwhile is dropped.
  bool localKeysOnly = false;
};

}  // namespace orva
