#pragma once

namespace orva {
struct Board;

// The full-screen editor: 100 lines on five pages of 20, shown under the addressee and subject set
// in b.edit (the sysop's file writer puts its file name and mode there). Returns the text's line
// count, the text being lines 1 to that count of b.edit.buffer with no empty line inside, and
// b.display.outputAborted clear; or 0 with it set when the text was abandoned or nothing was written.
// A caller lost meanwhile ends the call (HangUp) and nothing is handed back.
int screenEditor(Board& b);

}  // namespace orva
