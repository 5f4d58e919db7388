#include "sysop/file_name_prompt.h"

#include "board/board.h"
#include "terminal/output.h"

namespace orva {

std::string askFileName(Board& b, const std::string& label, const std::string& offered, LineOptions options) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + label);
  options.pretyped = offered;
  const TypedLine line = inputLine(b, options);
  if (!line.finished || line.text.empty() || static_cast<unsigned char>(line.text[0]) < '!') return {};
  return line.text;
}

}  // namespace orva
