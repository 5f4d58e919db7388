#include "editors/editor_lines.h"

#include <string>

#include "board/board.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

namespace {
// The longest line the input service returns without wrapping.
constexpr int unwrappedLength = 68;
}  // namespace

const std::string& lineAt(const EditBuffer& buffer, int n) {
  static const std::string none;
  if (n < 1 || n > EditBuffer::maxLines) return none;
  return buffer.lines[static_cast<std::size_t>(n)];
}

int textLineCount(const EditBuffer& buffer) {
  int n = 0;
  while (!lineAt(buffer, n + 1).empty()) ++n;
  return n;
}

bool bufferFull(const Board& b) { return textLineCount(b.edit.buffer) >= b.edit.editLineLimit; }

std::string lineLabel(int n) {
  std::string label = std::to_string(n);
  if (label.size() < 3) label.append(3 - label.size(), ' ');
  return label + ": ";
}

std::string readEditorLine(Board& b, const std::string& label, bool lastLine) {
  for (;;) {
    printText(b, label);
    const TypedLine line = inputLine(b, {.maxLength = lastLine ? unwrappedLength : 0});
    if (line.finished) return line.text;
    // The sysop's chat ran meanwhile: the line goes on where it stood, as a carried word would.
    b.in.carryText = line.text;
    b.in.carryMode = line.text.empty() ? 0 : 2;
  }
}

int readLineNumber(Board& b, const std::string& preset) {
  b.in.carryText = preset;
  b.in.carryMode = preset.empty() ? 0 : 1;
  const TypedLine line = inputLine(b, {.upperCase = true, .forbiddenSet = ForbiddenSet::names, .maxLength = 3});
  if (!line.finished) return 0;
  const std::string& number = line.text.empty() ? preset : line.text;
  if (checkNumeric(number)) return 0;
  const int n = std::stoi(number);
  if (n < 1 || n > b.edit.editLineLimit || lineAt(b.edit.buffer, n).empty()) return 0;
  return n;
}

}  // namespace orva
