#include <string>

#include "board/board.h"
#include "editors/compose_text.h"
#include "editors/line_commands.h"
#include "editors/line_entry.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

namespace {

enum class After { prompt, leave };

After showHelp(Board& b) {
  showTextFile(b, "EDM" + b.out.ansiSuffix);
  return After::prompt;
}

After abandon(Board& b) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Abort" + colour(b, Colour::brightRed) + " (N/y)? ");
  if (askYesNo(b, Answer::no) != Answer::yes) return After::prompt;
  b.edit.buffer.clear();
  b.display.outputAborted = true;
  return After::leave;
}

After continueEntry(Board& b) {
  resumeLineEntry(b);
  return After::prompt;
}

After showReplyContext(Board& b) {
  if (b.edit.replyContext.empty()) return After::prompt;
  if (b.edit.replyByMail) printLine(b, "");
  showTextFile(b, b.edit.replyContext);
  return After::prompt;
}

After save(Board&) { return After::leave; }

template <void (*command)(Board&)>
After andPrompt(Board& b) {
  command(b);
  return After::prompt;
}

struct EditorCommand {
  char key;
  After (*run)(Board&);
};

constexpr EditorCommand commands[] = {
    {'?', showHelp},
    {'\0', showHelp},
    {'A', abandon},
    {'C', continueEntry},
    {'D', andPrompt<deleteLines>},
    {'E', andPrompt<searchAndReplace>},
    {'I', andPrompt<insertLines>},
    {'L', andPrompt<listNumbered>},
    {'O', showReplyContext},
    {'P', andPrompt<showUnnumbered>},
    {'R', andPrompt<rewriteLine>},
    {'S', save},
};

After dispatch(Board& b, char key) {
  for (const EditorCommand& c : commands) {
    if (c.key == key) return c.run(b);
  }
  invalidCommand(b);
  return After::prompt;
}

// One prompt and its command. Unlike the menus, the editor leaves the day's time limit alone.
After editorCycle(Board& b) {
  b.display.outputAborted = false;
  buildTimeLeftTag(b);
  printText(b, std::string(lineEnd) + b.time.timeLeftTag + "LINE EDITOR: ");
  const std::optional<char> key = menuKey(b);
  return key ? dispatch(b, *key) : After::prompt;
}

}  // namespace

void lineEditorMenu(Board& b) {
  while (editorCycle(b) == After::prompt) {
  }
}

}  // namespace orva
