/*
 * Shows a named file, or has a new text composed and saved under a name.
 */
#include <string>

#include "board/board.h"
#include "board/letter_case.h"
#include "editors/compose_text.h"
#include "sysop/file_commands.h"
#include "sysop/file_name_prompt.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

void readFileCommand(Board& b) {
  const std::string name = askFileName(b, "Read File: ", "");
  if (name.empty()) return;
  printText(b, std::string(lineEnd) + "Read File Mode");
  showAbortHint(b);
  showTextFile(b, upperCased(name));
}

void writeFileCommand(Board& b) {
  const std::string name = askFileName(b, "Write File: ", "");
  if (name.empty()) return;
  // composeText takes no arguments beyond the board, so the limit, headings and reply state are
  // put into b.edit first; clearing the reply fields keeps an earlier message's values out.
  EditState& e = b.edit;
  e.editLineLimit = EditBuffer::maxLines;
  e.addressee = name;
  e.subject = "Write File Mode";
  e.replyContext.clear();
  e.replyByMail = false;
  composeText(b);
  // An abandoned text returns before the save, so no file is written.
  if (b.display.outputAborted) return;
  saveEditBuffer(b, name);
}

}  // namespace orva
