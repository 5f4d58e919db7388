#pragma once
#include <cstdint>
#include <string>
#include "board/user_fields.h"

namespace orva {

// The logged-on caller while a call lasts; empty at every start.
struct CurrentUser {
  int currentRecordNumber = 0;
  std::string currentUserName;
  std::string currentRecord[18];          // lines 1..17 of the user record, by userField (index 0 unused)
  std::int16_t currentLastRead[27] = {};  // bases 1..26
  std::string effectiveMessageAccess;
  std::string effectiveTransferAccess;
  bool logonInProgress = false;
  std::string logonTime;                // HH:MM

  // A digit of the message access: "9" the sysop, "7" no download ratio, ...
  bool hasPrivilege(char digit) const { return effectiveMessageAccess.find(digit) != std::string::npos; }
};

}  // namespace orva
