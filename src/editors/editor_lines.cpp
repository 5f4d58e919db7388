/*
 * Gives the editor commands their shared view of the buffer and their two kinds of input. The end
 * of the text is not stored anywhere: it is found by walking to the first empty line, and the
 * full-buffer test and the saved text both rest on that walk. Input comes back either as free text
 * or as a line number already checked against the buffer.
 */
#include "editors/editor_lines.h"

#include <string>
#include <vector>

#include "board/board.h"
#include "editors/edit_session.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

namespace {
// The longest line the input service returns without wrapping.
constexpr int unwrappedLength = 68;
}  // namespace

const std::string& lineAt(const EditBuffer& buffer, int n) {
  // The result is a reference, so the empty string must outlive the call.
  static const std::string none;
  if (n < 1 || n > EditBuffer::maxLines) return none;
  return buffer.lines[static_cast<std::size_t>(n)];
}

// The walk also ends in a full buffer, since position 251 reads as empty.
int textLineCount(const EditBuffer& buffer) {
  int n = 0;
  while (!lineAt(buffer, n + 1).empty()) ++n;
  return n;
}

std::vector<std::string> EditBuffer::text() const {
  const int count = textLineCount(*this);
  return {lines.begin() + 1, lines.begin() + 1 + count};
}

bool bufferFull(const Board& b, const EditBuffer& buffer) { return textLineCount(buffer) >= b.edit.editLineLimit; }

std::string lineLabel(int n) {
  std::string label = std::to_string(n);
  if (label.size() < 3) label.append(3 - label.size(), ' ');
  return label + ": ";
}

std::string readEditorLine(Board& b, const std::string& label, bool lastLine) {
  // After the sysop's chat the line goes on where it stood, as a carried word would.
  std::string typedSoFar;
  for (;;) {
    printText(b, label);
    const TypedLine line = inputLine(b, {.maxLength = lastLine ? unwrappedLength : 0,
                                         .pretyped = std::move(typedSoFar),
                                         .pretypedContinues = true});
    if (line.finished) return line.text;
    // The move above leaves typedSoFar unspecified, so it has to be assigned again before the next
    // round.
    typedSoFar = line.text;
  }
}

int readLineNumber(Board& b, const EditBuffer& buffer, const std::string& preset) {
  const TypedLine line =
      inputLine(b, {.upperCase = true, .forbiddenSet = ForbiddenSet::names, .maxLength = 3, .pretyped = preset});
  if (!line.finished) return 0;
  const std::string& number = line.text.empty() ? preset : line.text;
  if (checkNumeric(number)) return 0;
  // std::stoi throws when it finds no number, so the check above must come first.
  const int n = std::stoi(number);
  if (n < 1 || n > b.edit.editLineLimit || lineAt(buffer, n).empty()) return 0;
  return n;
}

}  // namespace orva
