#pragma once

namespace orva {

// Callers' passwords pass through the board's memory in clear on their way to the hash, in more
// buffers than could be wiped (the socket's, the line's, the typed line and its copies). So the whole
// process is marked non-dumpable, as ssh-agent does: a crash writes no core file, and other programs
// of the same user may not trace it or read its memory. Programs the board runs (doors, the transfer
// driver) are dumpable again once executed.
void keepMemoryPrivate();

}  // namespace orva
