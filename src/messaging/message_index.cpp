#include "messaging/message_index.h"

#include "board/board.h"
#include "messaging/message_file.h"
#include "messaging/stored_numbers.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {
namespace {

constexpr const char* indexFile = "INDEX.MSB";

enum class IndexFound { missing, damaged, sound };

// What is at path; the index itself when it is sound. Nothing when the file could not be read.
std::optional<IndexFound> lookAtIndex(Board& b, const std::string& path, MessageIndex& index) {
  std::string bytes;
  bool missing = false;
  if (!guarded(b, [&] {
        missing = !b.files().exists(path);
        if (!missing) bytes = b.files().readAll(path);
      }))
    return std::nullopt;
  if (missing) return IndexFound::missing;
  std::optional<MessageIndex> parsed = parseMessageIndex(bytes);
  if (!parsed) return IndexFound::damaged;
  index = *parsed;
  return IndexFound::sound;
}

// Numbers handed out must never be handed out again over files that are still there: an index that
// is lost or cannot be trusted is taken from the files. A fresh board (no index, no message) just
// gets its zeros; anything else is a repair the sysop hears of.
std::optional<MessageIndex> rebuildIndex(Board& b, const std::string& path, const std::string& basesPrefix,
                                         IndexFound found) {
  const MessageIndex index = highestStoredNumbers(b, basesPrefix);
  if (!writeMessageIndexAt(b, path, index)) return std::nullopt;
  if (found == IndexFound::damaged || index != MessageIndex{}) logRepair(b, path + " rebuilt from the message files");
  return index;
}

std::optional<MessageIndex> readIndex(Board& b, const std::string& path, const std::string& basesPrefix,
                                      bool rebuildMissing) {
  MessageIndex index{};
  const std::optional<IndexFound> found = lookAtIndex(b, path, index);
  if (!found) return std::nullopt;
  if (*found == IndexFound::sound) return index;
  if (*found == IndexFound::missing && !rebuildMissing) return std::nullopt;
  return rebuildIndex(b, path, basesPrefix, *found);
}

}  // namespace

std::optional<MessageIndex> readMessageIndexAt(Board& b, const std::string& path, const std::string& basesPrefix) {
  return readIndex(b, path, basesPrefix, false);
}

bool writeMessageIndexAt(Board& b, const std::string& path, const MessageIndex& index) {
  return guarded(b, [&] { b.files().writeAll(path, formatMessageIndex(index)); });
}

std::optional<MessageIndex> readMessageIndex(Board& b) { return readIndex(b, indexFile, postingBasesPrefix, true); }

bool writeMessageIndex(Board& b, const MessageIndex& index) { return writeMessageIndexAt(b, indexFile, index); }

bool messageBaseHasRoom(Board& b, const MessageIndex& index, int base) {
  // An entry of 32766 still has room and gives 32767 as the last number; after that the base is
  // full.
  if (index[static_cast<std::size_t>(base - 1)] < highestMessageNumber) return true;
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Sorry, this message base is full.");
  return false;
}

bool messageBaseHasRoom(Board& b, int base) {
  std::optional<MessageIndex> index = readMessageIndex(b);
  // An index that could not be read also gives false, but without the message that the base is
  // full.
  return index && messageBaseHasRoom(b, *index, base);
}

int nextMessageNumber(Board& b, MessageIndex& index, int base) {
  if (!messageBaseHasRoom(b, index, base)) return 0;
  // Raises the entry in the caller's array only; the file is unchanged until the index is written.
  // After a reset the first number is 1.
  return ++index[static_cast<std::size_t>(base - 1)];
}

int allocateMessageNumber(Board& b, int base) {
  std::optional<MessageIndex> index = readMessageIndex(b);
  if (!index) return 0;
  int number = 0;
  bool taken = true;
  while (taken) {
    number = nextMessageNumber(b, *index, base);
    if (number == 0) return 0;
    if (!guarded(b, [&] { taken = b.files().exists(messageFilePath(base, number)); })) return 0;
  }
  return writeMessageIndex(b, *index) ? number : 0;
}

}  // namespace orva
