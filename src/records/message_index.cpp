/*
 * Writes the high numbers of the message bases as lines of text and reads them back. Parsing is
 * all or nothing: one bad or absent field rejects the whole index, so a caller never gets a partly
 * filled one.
 */
#include "records/message_index.h"

#include <string_view>

#include "records/number_text.h"

namespace orva {
namespace {

// A field of the index as a message number: digits after an optional sign, from 0 to the highest.
std::optional<int> messageNumberField(std::string_view field) {
  // field[0] needs a field that is not empty; parseMessageIndex ensures this by starting each one
  // at a character that is no separator.
  std::size_t at = field[0] == '+' || field[0] == '-' ? 1 : 0;
  if (at == field.size()) return std::nullopt;
  const bool negative = field[0] == '-';
  int value = 0;
  for (; at < field.size(); ++at) {
    if (field[at] < '0' || field[at] > '9') return std::nullopt;
    value = value * 10 + (field[at] - '0');
    // Checked after each digit, so value never grows past 327679 and a long run of digits cannot
    // overflow.
    if (value > highestMessageNumber) return std::nullopt;
  }
  // "-0" passes as 0, while "-3" is refused.
  if (negative && value != 0) return std::nullopt;
  return value;
}

}  // namespace

std::string formatMessageIndex(const MessageIndex& index) {
  std::string bytes;
  for (int highNumber : index) bytes += numberItem(highNumber) + "\r\n";
  return bytes;
}

std::optional<MessageIndex> parseMessageIndex(const std::string& bytes) {
  MessageIndex index{};
  std::size_t count = 0, at = 0;
  while (count < index.size()) {
    at = bytes.find_first_not_of(" \r\n", at);
    if (at == std::string::npos) return std::nullopt;
    std::size_t end = bytes.find_first_of(" \r\n", at);
    const std::optional<int> number =
        messageNumberField(std::string_view(bytes).substr(at, end == std::string::npos ? end : end - at));
    if (!number) return std::nullopt;
    index[count++] = *number;
    // After a field that ends the text, at is npos, and the next search finds nothing; text behind
    // the last needed number is not looked at.
    at = end;
  }
  return index;
}

}  // namespace orva
