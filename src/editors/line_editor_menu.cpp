/*
 * Runs the LINE EDITOR prompt: each cycle reads a key, looks it up in a table and calls the
 * handler found there. A handler answers with an After value, which is how the loop learns whether
 * to prompt again, hand back the text or give it up. The session is passed through to the
 * handlers, so changes made by one command are there for the next.
 */
#include <string>

#include "board/board.h"
#include "editors/edit_session.h"
#include "editors/line_commands.h"
#include "editors/line_entry.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

namespace {

// Tells lineEditorMenu what follows a command; prompt keeps the loop going.
enum class After { prompt, save, abandon };

After showHelp(Board& b, EditSession&) {
  showTextFile(b, "EDM" + b.out.ansiSuffix);
  return After::prompt;
}

After abandon(Board& b, EditSession&) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Abort" + colour(b, Colour::brightRed) + " (N/y)? ");
  return askYesNo(b, Answer::no) == Answer::yes ? After::abandon : After::prompt;
}

After continueEntry(Board& b, EditSession& s) {
  resumeLineEntry(b, s);
  return After::prompt;
}

After showReplyContext(Board& b, EditSession& s) {
  const Draft& draft = s.draft;
  // Without a context the key is still a valid command, but nothing is shown.
  if (draft.replyContext.empty()) return After::prompt;
  if (draft.replyByMail) printLine(b, "");
  showTextFile(b, draft.replyContext);
  return After::prompt;
}

After save(Board&, EditSession&) { return After::save; }

// Wraps a command that returns nothing so that it fits the table's function type. The command is a
// template argument, so each instance is a plain function whose address can stand in the constexpr
// table.
template <void (*command)(Board&, EditSession&)>
After andPrompt(Board& b, EditSession& s) {
  command(b, s);
  return After::prompt;
}

struct EditorCommand {
  char key;
  After (*run)(Board&, EditSession&);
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

// Keys are compared exactly and the table's letters are capitals, so a lower-case letter arriving
// here would count as invalid.
After dispatch(Board& b, EditSession& s, char key) {
  for (const EditorCommand& c : commands) {
    if (c.key == key) return c.run(b, s);
  }
  invalidCommand(b);
  return After::prompt;
}

// One prompt and its command. Unlike the menus, the editor leaves the day's time limit alone.
After editorCycle(Board& b, EditSession& s) {
  buildTimeLeftTag(b);
  printText(b, std::string(lineEnd) + b.time.timeLeftTag + "LINE EDITOR: ");
  const std::optional<char> key = menuKey(b);
  // No key means no command: the cycle ends and the prompt is printed afresh.
  return key ? dispatch(b, s, *key) : After::prompt;
}

}  // namespace

std::optional<std::vector<std::string>> lineEditorMenu(Board& b, EditSession& s) {
  for (;;) {
    switch (editorCycle(b, s)) {
      // This break leaves the switch, not the loop.
      case After::prompt: break;
      // Saving with no lines gives an empty vector, which is different from the nullopt of an
      // abandoned text.
      case After::save: return s.buffer.text();
      case After::abandon: return std::nullopt;
    }
  }
}

}  // namespace orva
