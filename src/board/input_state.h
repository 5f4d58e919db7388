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
};

}  // namespace orva
