#pragma once
#include <string>
#include <vector>

namespace orva {

// A file waiting in the batch queue, as it was when the caller picked it.
struct QueuedFile {
  std::string path;          // section directory + "\" + file name
  std::string fileName;
  std::string fileSize;      // digits, from the catalogue
  std::string minutes;       // the estimate in whole minutes, at least 1
  std::string description;
  int section = 0;
  int record = 0;
};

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

  // The batch queue: at most 9 files, and its totals (empty texts, worth 0, while nothing is queued).
  std::vector<QueuedFile> queue;
  std::string queuedBytes;     // a single-precision sum, as the board prints it without its blank
  std::string queuedMinutes;   // digits
};

}  // namespace orva
