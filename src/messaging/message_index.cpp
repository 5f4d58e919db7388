/*
 * Keeps the highest message number of each base in a text file and hands out new numbers from it.
 * A number is allocated by reading the whole index, raising one entry in memory and writing
 * everything back. Reads and writes run under the error trap, and failures come back as an empty
 * optional, false or 0.
 */
#include "messaging/message_index.h"

#include "board/board.h"
#include "board/numeric_value.h"
#include "platform/dos_error.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {
namespace {

constexpr const char* indexFile = "INDEX.MSB";

}  // namespace

std::string formatMessageIndex(const MessageIndex& index) {
  std::string bytes;
  for (int highNumber : index) bytes += numberItem(highNumber) + lineEnd;
  return bytes;
}

std::optional<MessageIndex> parseMessageIndex(const std::string& bytes) {
  MessageIndex index{};
  std::size_t count = 0, at = 0;
  // Stops after 26 numbers, so any text behind them is ignored.
  while (count < index.size()) {
    at = bytes.find_first_not_of(" \r\n", at);
    if (at == std::string::npos) return std::nullopt;
    std::size_t end = bytes.find_first_of(" \r\n", at);
    index[count++] = wholeValue(std::string_view(bytes).substr(at, end == std::string::npos ? end : end - at));
    // When a number runs to the end of the text this is npos; the next search then finds nothing
    // and the index counts as too short.
    at = end;
  }
  return index;
}

std::optional<MessageIndex> readMessageIndexAt(Board& b, const std::string& path) {
  std::optional<MessageIndex> index;
  guarded(b, [&] {
    if (!b.files().exists(path)) return;
    index = parseMessageIndex(b.files().readAll(path));
    // A cut index must not hand out numbers that already have files behind them.
    if (!index) throw DosError(dosErrors::inputPastEnd, path + ": fewer than 26 numbers");
  });
  return index;
}

bool writeMessageIndexAt(Board& b, const std::string& path, const MessageIndex& index) {
  return guarded(b, [&] { b.files().writeAll(path, formatMessageIndex(index)); });
}

std::optional<MessageIndex> readMessageIndex(Board& b) {
  bool missing = false;
  // If the check itself fails, missing stays false, so an existing index is not overwritten with
  // zeros.
  guarded(b, [&] { missing = !b.files().exists(indexFile); });
  if (missing) resetMessageIndex(b);
  return readMessageIndexAt(b, indexFile);
}

void resetMessageIndex(Board& b) { writeMessageIndex(b, MessageIndex{}); }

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
  const int number = index ? nextMessageNumber(b, *index, base) : 0;
  // The number is returned only once the raised index has been written, so a failed write yields 0
  // rather than a number the file does not record.
  return number != 0 && writeMessageIndex(b, *index) ? number : 0;
}

}  // namespace orva
