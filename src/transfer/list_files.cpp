#include "transfer/list_files.h"

#include "board/board.h"
#include "board/date_number.h"
#include "records/letter_case.h"
#include "records/numeric_value.h"
#include "records/text_columns.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "transfer/sections.h"
#include "transfer/transfer_file.h"

namespace orva {
namespace {

void printSectionHeader(Board& b) {
  TransferState& t = b.transfer;
  // Two blank lines, the title, the column heads and the divider make five lines for the page
  // count.
  b.display.pageLineCount += 5;
  const char* title = t.newFilesMode ? "New Download Directory"
                      : t.searchMode ? "Search Download Directory"
                                     : "Download Directory";
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightWhite) + title + " - " +
                   sectionName(b, t.currentSection) + " Files -" + " Section" + " " +
                   sectionLetter(t.currentSection));
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightGreen) +
                   "#   Filename       Bytes  UL Date  DLs Description");
  printLine(b, colour(b, Colour::green) + dividerLine(b, 78) + colour(b, Colour::brightCyan));
  t.headerShown = true;
}

bool inDateRange(const TransferState& t, const TransferRecord& r) {
  // The start date itself is included; outside new-files mode every date passes.
  return !t.newFilesMode || numericValue(dateToNumber(r.uploadDate)) >= t.searchDate;
}

// The line as it is listed, or nothing when the search does not find its text in it.
std::optional<std::string> listedLine(Board& b, int number, const TransferRecord& r) {
  const TransferState& t = b.transfer;
  // The search covers the whole formatted line, so a number, a size or a date can match as well as
  // a name. The line is in upper case, so searchText has to be too.
  std::string line = upperCased(listingLine(number, r));
  if (!t.searchMode) return line;
  const std::size_t at = line.find(t.searchText);
  if (at == std::string::npos) return std::nullopt;
  // The colour behind the match goes in first. Inserting the front one first would shift the text
  // and make this position wrong. Only the first match is coloured.
  line.insert(at + t.searchText.size(), colour(b, Colour::brightCyan));
  line.insert(at, colour(b, Colour::brightYellow));
  return line;
}

// One section's records; false when the caller aborted.
bool listSection(Board& b) {
  TransferState& t = b.transfer;
  DisplayState& d = b.display;
  TransferRecordScan scan(b, t.currentSection);
  const TransferRecord* record = scan.next();
  checkAbortKeys(b);
  for (; record && !d.outputAborted; record = scan.next()) {
    const int n = scan.number();
    if (inDateRange(t, *record) && !record->deleted()) {
      checkAbortKeys(b);
      if (d.outputAborted) return false;
      if (const std::optional<std::string> line = listedLine(b, n, *record)) {
        // The header waits for the first line to be listed, so a section with nothing to show
        // prints none.
        if (!t.headerShown) printSectionHeader(b);
        ++t.listedCount;
        printLine(b, *line);
        pagePause(b);
        if (d.outputAborted) return false;
      }
    }
    checkAbortKeys(b);
  }
  pagePause(b);
  // The flag is read after the last page pause, since the caller can abort there too.
  return !d.outputAborted;
}

// From the current section on, the next one the caller may list; false past Z.
bool stepToAvailableSection(Board& b) {
  TransferState& t = b.transfer;
  t.headerShown = false;
  do {
    // The step comes before the test, so starting from 0 looks at section 1 first, and a section
    // just listed is not repeated.
    ++t.currentSection;
  } while (t.currentSection <= Config::sectionMax && !sectionAvailable(b, t.currentSection));
  return t.currentSection <= Config::sectionMax;
}

}  // namespace

std::string listingLine(int number, const TransferRecord& r) {
  std::string line;
  line.reserve(4 + 13 + 7 + 10 + 4 + 1 + r.description.size());
  appendFilledTo(line, std::to_string(number), 4);
  appendFilledTo(line, r.fileName, 13);
  appendRightAligned(line, r.fileSize, 7);
  appendRightAligned(line, r.uploadDate, 10);
  appendRightAligned(line, r.downloadCount, 4);
  line += ' ';
  line += r.description;
  return line;
}

void resetListingValues(TransferState& t) {
  t.searchText.clear();
  t.newFilesMode = t.searchMode = t.headerShown = false;
  t.listedCount = 0;
}

void listFiles(Board& b) {
  TransferState& t = b.transfer;
  // With no section chosen, listing starts at the first available one. Outside allSectionsMode it
  // stops after that section.
  if (t.currentSection == 0 || (listSection(b) && t.allSectionsMode)) {
    while (stepToAvailableSection(b) && listSection(b) && t.allSectionsMode) {
    }
  }
  if (t.allSectionsMode) t.currentSection = 0;
}

}  // namespace orva
