#pragma once

namespace orva {
struct Board;

// The one entry for composing a text: the addressee, subject and reply context the composer set in
// b.edit are used, and the text comes back in b.edit.buffer. b.display.outputAborted set on return
// means the text was abandoned; clear means it is to be stored.
void composeText(Board& b);

// The LINE EDITOR prompt loop with its continuation into line entry; the sysop's load-file command
// enters it directly after filling the buffer.
void lineEditorMenu(Board& b);

}  // namespace orva
