/*
 * Maps section numbers to letters and names, decides which sections a caller may enter, and moves
 * the current section. One test, sectionAvailable, stands behind the prompt, the caller's listing
 * and the steps to the next or previous section; the sysop's list asks only whether a section is
 * in use. The choice lives in b.transfer: choosing "All" sets section 0 and allSectionsMode
 * together, while a letter sets only the number, and the menu derives the mode from that number at
 * the start of each cycle.
 */
#include "transfer/sections.h"

#include "board/board.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/two_columns.h"

namespace orva {
namespace {

constexpr int lastSection = Config::sectionMax;

void listSections(const Board& b, TwoColumns& columns, Colour c, bool (*listed)(const Board&, int)) {
  for (int k = 1; k <= lastSection; ++k)
    if (listed(b, k)) columns.add(c, sectionLetter(k), sectionName(b, k));
}

bool inUse(const Board& b, int k) { return sectionInUse(b.config, k); }

}  // namespace

// Section 1 gives 65, which is 'A', and 26 gives 'Z'.
char sectionLetter(int section) { return static_cast<char>(64 + section); }

const std::string& sectionName(const Board& b, int section) {
  // The function returns a reference, so the name for section 0 must outlive the call.
  static const std::string all = "All";
  return section == 0 ? all : b.config.transferSections[static_cast<std::size_t>(section)].name;
}

bool sectionInUse(const Config& config, int section) {
  // The range is checked before the number is used as an index, so 0 or 27 simply counts as not in
  // use.
  if (section < 1 || section > lastSection) return false;
  const std::string& name = config.transferSections[static_cast<std::size_t>(section)].name;
  return !name.empty() && name != "NA";
}

bool sectionAvailable(const Board& b, int section) {
  return sectionInUse(b.config, section) &&
         b.user.effectiveTransferAccess.find(sectionLetter(section)) != std::string::npos;
}

void selectSection(Board& b) {
  for (;;) {
    printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Select Transfer Section: ");
    const std::string key = inputKey(b);
    if (key.empty() || key == "?") {
      listAvailableSections(b);
      continue;
    }
    if (key == "!" && b.transfer.allChoiceOffered) {
      b.transfer.currentSection = 0;
      b.transfer.allSectionsMode = true;
      return;
    }
    // The letter test keeps key[0] - 64 within 1 to 26: 'C' is 67 and gives section 3.
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z' && sectionAvailable(b, key[0] - 64)) {
      b.transfer.currentSection = key[0] - 64;
      return;
    }
    invalidCommand(b);
  }
}

void listAvailableSections(Board& b) {
  printLine(b, "");
  TwoColumns columns(b);
  listSections(b, columns, Colour::brightYellow, sectionAvailable);
  if (b.transfer.allChoiceOffered) columns.add(Colour::brightCyan, '!', "All Transfer Sections");
  columns.closeRow();
}

void listAllSections(Board& b) {
  printLine(b, "");
  TwoColumns columns(b);
  listSections(b, columns, Colour::brightCyan, inUse);
  // The row left open is ended by a line of its own, which leaves an empty line behind it.
  if (columns.rowOpen()) printLine(b, lineEnd);
}

void nextSection(Board& b) {
  int& current = b.transfer.currentSection;
  // Starting from "All" (0), the search begins at section 1; past the last section it does not
  // wrap round.
  for (int k = current + 1; k <= lastSection; ++k) {
    if (sectionAvailable(b, k)) {
      current = k;
      return;
    }
  }
}

void previousSection(Board& b) {
  int& current = b.transfer.currentSection;
  for (int k = current - 1; k >= 1; --k) {
    if (sectionAvailable(b, k)) {
      current = k;
      return;
    }
  }
}

}  // namespace orva
