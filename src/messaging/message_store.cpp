/*
 * Stores, prunes, deletes and moves message files, keeping each base's numbering in step through
 * the message index. Both saving and moving record the new number in the index before a file takes
 * it, so a failure in between leaves a gap and not a number that is handed out twice.
 */
#include "messaging/message_store.h"

#include "board/board.h"
#include "messaging/message_index.h"
#include "terminal/error_trap.h"

namespace orva {

int saveNewMessage(Board& b, int base, const MessageFile& message, const std::string& parentPath) {
  const int number = allocateMessageNumber(b, base);
  if (number == 0) return 0;
  writeMessageFile(b, base, number, message);
  if (!parentPath.empty()) addReplyToParent(b, parentPath, number);
  pruneExpiredMessage(b, base, number);
  return number;
}

void pruneExpiredMessage(Board& b, int base, int newNumber) {
  // A window of no messages would delete the one just saved.
  if (b.config.messagesKept < 1) return;
  // With 100 kept, saving 250 removes 150 and leaves 151 to 250 as the window; saving 100 gives 0,
  // so nothing is removed.
  const int expired = newNumber - b.config.messagesKept;
  if (expired < 1) return;
  const std::string path = messageFilePath(base, expired);
  guarded(b, [&] {
    if (b.files().exists(path)) b.files().remove(path);
  });
}

void deleteMessageFile(Board& b, const std::string& path) {
  guarded(b, [&] { b.files().remove(path); });
}

std::optional<int> moveMessage(Board& b, const std::string& path, int targetBase) {
  const std::string indexPath = b.config.homeDir() + "\\INDEX.MSB";
  std::optional<MessageIndex> index = readMessageIndexAt(b, indexPath, b.config.messageDirPrefix());
  // This advances only the copy in memory.
  const int number = index ? nextMessageNumber(b, *index, targetBase) : 0;
  // Without the index advanced, the next post there would be written over the moved file.
  if (number == 0 || !writeMessageIndexAt(b, indexPath, *index)) return std::nullopt;
  guarded(b, [&] { b.files().rename(path, messagePathUnder(b.config.messageDirPrefix(), targetBase, number)); });
  return number;
}

}  // namespace orva
