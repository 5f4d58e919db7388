#include "messaging/message_file.h"

#include "board/board.h"
#include "terminal/error_trap.h"

namespace orva {

bool writeMessageFile(Board& b, int base, int number, const MessageFile& message) {
  return createWholeFile(b, messageFilePath(base, number), formatMessageFile(message));
}

void addReplyToParent(Board& b, const std::string& parentPath, int reply) {
  guarded(b, [&] {
    if (!b.files().exists(parentPath)) return;
    // Rewritten whole rather than appended, so a parent is never left with half a number.
    b.files().writeAll(parentPath, b.files().readAll(parentPath) + "#" + std::to_string(reply) + " ");
  });
}

}  // namespace orva
