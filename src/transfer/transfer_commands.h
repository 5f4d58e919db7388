#pragma once

namespace orva {
struct Board;

// The transfer menu's commands that only read.
void listFilesCommand(Board& b);     // "L": the listing and "Total files:"
void newFilesCommand(Board& b);      // "N": files from a date on (the last call by default)
void searchFilesCommand(Board& b);   // "F": the lines holding a text, the text highlighted
void showNewUploads(Board& b);       // "X": UL.LOG's lines of the caller's sections
void showTransferLog(Board& b);      // "T": XFER.LOG under its heading

}  // namespace orva
