#pragma once
#include <string>

namespace orva {

struct DisplayState {
  std::string displayFile;
  int pageLineCount = 0;
  int pageLength = 22;
  int autoPause = 1;
  bool outputAborted = false;   // the caller stopped the display (or the file could not be shown)
  bool nextMessageAllowed = false;
  bool nextMessageTaken = false;
};

}  // namespace orva
