#pragma once
#include <string>

namespace orva {

// The file area during a call: the caller's section, and the listing values each transfer menu cycle
// sets anew.
struct TransferState {
  int currentSection = 0;         // 0 is "All"
  bool allSectionsMode = false;   // listings run over every available section
  bool allChoiceOffered = false;  // the section dialogue offers "[!] All Transfer Sections"

  bool newFilesMode = false;
  bool searchMode = false;
  int searchDate = 0;             // YYMMDD
  std::string searchText;         // upper case
  int listedCount = 0;            // runs on across the sections of an all-sections listing
  bool headerShown = false;
};

}  // namespace orva
