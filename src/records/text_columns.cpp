/*
 * Pads texts with blanks to a column width; the two functions that return a string run the
 * appending ones on an empty line, so the padding rule stands in one place per side.
 */
#include "records/text_columns.h"

namespace orva {

void appendFilledTo(std::string& line, std::string_view text, std::size_t width) {
  line += text;
  // The test keeps the unsigned subtraction from wrapping when the text is wider than its column.
  if (text.size() < width) line.append(width - text.size(), ' ');
}

void appendRightAligned(std::string& line, std::string_view text, std::size_t width) {
  if (text.size() < width) line.append(width - text.size(), ' ');
  line += text;
}

std::string filledTo(const std::string& text, std::size_t width) {
  std::string line;
  appendFilledTo(line, text, width);
  return line;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  std::string line;
  appendRightAligned(line, text, width);
  return line;
}

}  // namespace orva
