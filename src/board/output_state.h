#pragma once
#include <string>

namespace orva {

// What output knows during a pass: who gets what, and the colour texts built from ansiOn.
struct OutputState {
  bool localOnly = false;
  bool ansiOn = false;
  std::string colours[18];   // by Colour, built by buildColours
  std::string ansiSuffix;
  std::string dividerChar = "-";
  std::string cursorBlock;
  std::string localErase;
  std::string remoteBackspace = "\b";
  bool statusLineShown = false;
  std::string secondsShown;
  bool chatRequested = false;
  // Standard prompt fragments.
  std::string nameTooText, correctPrompt, abortedText, yesDefaultTail, noDefaultTail, lengthTooText;
  std::string headerLabel[5];   // 1..4
  std::string lineBuffer;       // printLine's line with its end, kept so that a line allocates nothing
};

}  // namespace orva
