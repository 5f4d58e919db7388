#pragma once
#include <array>
#include <optional>
#include <string>

namespace orva {

inline constexpr int messageBaseCount = 26;
// Message numbers are signed 16-bit values.
inline constexpr int highestMessageNumber = 32767;

// INDEX.MSB: the highNumber of base k (1 to 26) at entry k - 1.
using MessageIndex = std::array<int, messageBaseCount>;

// 26 lines, each a number as printed to a file (" 12 ", "-3 ") and CR LF.
std::string formatMessageIndex(const MessageIndex& index);
// 26 numbers separated by blanks and line ends; nothing when the text holds fewer, or when one of
// them is not a number from 0 to highestMessageNumber (an index that cannot be trusted).
std::optional<MessageIndex> parseMessageIndex(const std::string& bytes);

}  // namespace orva
