#pragma once
#include <string>
#include "records/catalogue.h"

namespace orva {
struct Board;
struct TransferState;

// Number (to 4 columns), name (13), size (7), date (10), downloads (4), a blank, the description.
std::string listingLine(int number, const TransferRecord& record);

// Lists the current section, or every available one in turn in allSectionsMode (currentSection is 0
// again at the end, also after an abort), in the mode the transfer state sets: all files, new files
// from searchDate on, or the lines holding searchText. Counts the lines in listedCount.
void listFiles(Board& b);
// What a menu cycle starts from: no search text or new-files mode, no header shown, nothing counted.
void resetListingValues(TransferState& t);

}  // namespace orva
