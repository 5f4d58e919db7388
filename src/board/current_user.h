#pragma once
#include <cstdint>
#include <string>
#include "records/user_fields.h"

namespace orva {

// The digits of a message access string that grant more than the bases its letters admit.
enum class Privilege : char {
  pendingValidation = '0',
  messageBases = '1',
  fileTransfer = '2',
  textMenu = '3',
  doors = '4',
  mailToUsers = '5',
  longMessages = '6',        // the line editor takes 250 lines
  noDownloadChecks = '7',    // neither the download ratio nor its reminder
  longTimeLimit = '8',       // 120 minutes a call
  sysop = '9',
};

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

  bool hasPrivilege(Privilege p) const {
    return effectiveMessageAccess.find(static_cast<char>(p)) != std::string::npos;
  }
};

}  // namespace orva
