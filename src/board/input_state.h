#pragma once
#include <string>

namespace orva {

struct InputState {
  std::string inputText;
  // The last inputLine ended as a line does (ENTER, Ctrl-C, the word wrap, a single key), not by a
  // sysop key that left it early (after F1 the chat has run meanwhile).
  bool lineFinished = false;
  std::string carryText;
  int carryMode = 0;
  int prefillMode = 0;
  int wordLength = 0;
  // One-shot options, cleared when a line is finished with ENTER.
  bool upperCase = false;
  bool singleKey = false;
  int inputMode = 0;          // 0 normal, 1 masked, 2 masked after ";", 3 telephone, 4 file name
  int forbiddenSet = 0;       // 0 none, 1 to 3 (forbidden_chars.h)
  bool quoteToApostrophe = false;
  int maxLength = 0;
  bool capitaliseFirst = false;
  // Sticky.
  bool capsLock = false;
  bool fileMenuMode = false;
  bool defaultYes = false;
  bool answerYes = false, answerNo = false, answerAbort = false;
  int idleLimitSeconds = 360;
  int lastKeySeconds = 0;
  bool carrierUp = false;
  bool chatPending = false;
  bool inChat = false;
  bool chatDone = false;
};

}  // namespace orva
