#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "editors/compose_text.h"
#include "records/letter_case.h"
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
  b.edit.editLineLimit = longestText;
  const std::optional<std::vector<std::string>> text =
      composeText(b, Draft{.addressee = name, .subject = "Write File Mode"});
  if (!text) return;
  saveEditBuffer(b, name, *text);
}

}  // namespace orva
