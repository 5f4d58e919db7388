#pragma once
#include <string>
#include <vector>

namespace orva {

struct FieldDef {
  std::string label;   // after loading: cut/padded and followed by ": "
  int minLength = 0;
  int maxLength = 0;
};

struct TransferSection {
  std::string name;        // "NA": not in use
  std::string directory;   // DOS path without trailing "\"
};

// ORVACFG.DAT: seven blocks plus the values derived from them. Entries are 1-based as in the file:
// index 0 of each vector is unused, except transfer section 0, the pseudo-section "All". Every
// vector holds its block's maximum number of entries; those the file did not give are empty.
struct Config {
  static constexpr int generalMax = 50, messageMax = 30, sectionMax = 26, userFieldMax = 17,
                       uploadFieldMax = 6, statusLabelMax = 12, accessLevelMax = 15;

  std::vector<std::string> generalSettings = std::vector<std::string>(generalMax + 1);       // block 1
  std::vector<std::string> messageBlock = std::vector<std::string>(messageMax + 1);          // block 2
  std::vector<TransferSection> transferSections =                                            // block 3
      std::vector<TransferSection>(sectionMax + 1);
  std::vector<FieldDef> userFieldDefs = std::vector<FieldDef>(userFieldMax + 1);             // block 4
  std::vector<FieldDef> uploadFieldDefs = std::vector<FieldDef>(uploadFieldMax + 1);         // block 5
  std::vector<std::string> statusLabels = std::vector<std::string>(statusLabelMax + 1);      // block 6
  std::vector<std::string> accessLevelNames = std::vector<std::string>(accessLevelMax + 1);  // block 7

  // Derived values.
  int comPort = 0;
  int carrierMask = 0;
  double downloadRatio = 0;
  std::string defaultMessageAccess;
  std::string defaultTransferAccess;
  int messagesKept = 0;
  int postLimit = 0;             // block 2 entry 28: posts allowed per call
  int screenLines = 25;
  bool pagerAlarm = false;
  bool localAnsi = false;        // entry 27 holds "ON": colour from the start
  bool transferOpen = false;
  int configuredSpeed = 0;

  // Block 1 by name (empty text when the file had fewer entries).
  const std::string& entry(int n) const;
  std::string& entry(int n);
  const std::string& homeDir() const { return entry(2); }
  const std::string& textDir() const { return entry(3); }
  const std::string& messageDirPrefix() const { return entry(4); }
  const std::string& mailDir() const { return entry(5); }
  const std::string& eventFlagFile() const { return entry(7); }
  const std::string& modemResetCmd() const { return entry(8); }
  const std::string& modemInitCmd() const { return entry(9); }
  const std::string& modemAnswerCmd() const { return entry(10); }
  const std::string& modemBusyCmd() const { return entry(11); }
  const std::string& modemHangupCmd() const { return entry(12); }
  const std::string& modemEscape() const { return entry(13); }
  std::string& portSpeed() { return entry(14); }   // overwritten with the connection speed
  const std::string& boardName() const { return entry(20); }
  const std::string& boardCity() const { return entry(21); }
  const std::string& boardState() const { return entry(22); }
  const std::string& logoffMessage() const { return entry(23); }
  const std::string& morePrompt() const { return entry(24); }
  const std::string& protocolDriver() const { return entry(33); }
  const std::string& startupCommand() const { return entry(34); }
  int dailyTimeLimit() const;
  const std::string& messageBaseName(int base) const { return messageBlockEntry(base); }
  const std::string& messageBlockEntry(int n) const;
};

}  // namespace orva
