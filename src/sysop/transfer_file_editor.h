#pragma once

namespace orva {
struct Board;

// The sysop's editor of the sections' catalogues: browse by number, find by file name, add, edit,
// delete and move records with their files, list the section and its directory. Entered with no
// current record; returns to the sysop menu on "M" or "Q".
void transferFileEditor(Board& b);

}  // namespace orva
