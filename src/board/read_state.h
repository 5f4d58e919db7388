#pragma once
#include <string>
#include <vector>

namespace orva {

// The message menu and the reader during a call. The reader's fields are set anew each time it
// starts; currentBase stays for the call (0 until the message menu is first entered).
struct ReadState {
  int currentBase = 0;
  bool messagesVisited = false;   // the reader has started this call: downloads stop reminding
  bool newOnly = false;
  bool allBases = false;
  bool continuous = false;
  int currentNumber = 0;
  int lowNumber = 0;
  int highNumber = 0;     // grows when the caller posts from the reader, so reading on reaches the post
  bool backwards = false;  // "P": a missing number steps further back
  bool referenceMode = false;
  int resumeNumber = 0;
  // The message shown last, as read from its file.
  std::string path;
  std::string sender;
  std::string subject;
  int reference = 0;
  std::vector<int> replies;
};

}  // namespace orva
