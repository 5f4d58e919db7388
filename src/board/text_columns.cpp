/*
 * Pads text to a column width; testing the size first keeps the unsigned subtraction from
 * wrapping.
 */
#include "board/text_columns.h"

namespace orva {

std::string filledTo(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace orva
