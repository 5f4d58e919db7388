#pragma once
#include <string>

namespace orva {
struct Board;
struct Config;

// Transfer sections 1 to 26 have the letters A to Z; section 0 is the pseudo-section "All".
char sectionLetter(int section);
const std::string& sectionName(const Board& b, int section);
// Named, and not "NA". A section the configuration does not give has no name, and no directory
// either, so it is not in use.
bool sectionInUse(const Config& config, int section);
// In use, and its letter in the caller's transfer access.
bool sectionAvailable(const Board& b, int section);

// "Select Transfer Section: " until a valid choice; "!" (All) only while allChoiceOffered.
void selectSection(Board& b);
// The caller's sections in two columns, with the "All" choice when it is offered.
void listAvailableSections(Board& b);
// Every section in use, whatever the caller's access: the sysop's list.
void listAllSections(Board& b);
// The next or previous available section becomes current; without one nothing changes.
void nextSection(Board& b);
void previousSection(Board& b);

}  // namespace orva
