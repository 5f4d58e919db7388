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
// index 0 of each vector is unused.
struct Config {
  std::vector<std::string> generalSettings;      // block 1, entries 1..50
  std::vector<std::string> messageBlock;         // block 2, entries 1..30
  std::vector<TransferSection> transferSections; // block 3, sections 1..26 (index 0 unused)
  std::vector<FieldDef> userFieldDefs;           // block 4, 1..17
  std::vector<FieldDef> uploadFieldDefs;         // block 5, 1..6
  std::vector<std::string> statusLabels;         // block 6, 1..12
  std::vector<std::string> accessLevelNames;     // block 7, 1..15

  // Derived values.
  int comPort = 0;
  int carrierMask = 0;
  double downloadRatio = 0;
  std::string defaultMessageAccess;
  std::string defaultTransferAccess;
  int messagesKept = 0;
  int screenLines = 25;
  bool pagerAlarm = false;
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
