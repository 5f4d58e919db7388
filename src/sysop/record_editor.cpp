#include "sysop/record_editor.h"

#include "board/board.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {
namespace {

// The step a paging key takes, or nothing for another key.
std::optional<int> pagingStep(char key, char showAgainKey) {
  // A step of 0 is still a value, so showing the record again is distinct from an unrecognised
  // key.
  if (key == 'N' || key == '\r') return 1;
  if (key == 'P') return -1;
  if (key == showAgainKey) return 0;
  return std::nullopt;
}

}  // namespace

// With 5 records, 0 gives 5 and 6 gives 1; with none, every number gives 1.
int wrappedRecordNumber(int number, int count) {
  if (number < 1) return count > 0 ? count : 1;
  return number > count ? 1 : number;
}

void runRecordEditor(Board& b, const RecordEditor& editor) {
  bool newCycle = true;
  for (;;) {
    if (newCycle) editor.startCycle();
    newCycle = true;
    buildTimeLeftTag(b);
    printText(b, std::string(lineEnd) + b.time.timeLeftTag + editor.promptName());
    const TypedLine typed = inputLine(b, {.upperCase = true, .singleKey = true});
    if (!typed.finished) {
      // A sysop key left the prompt early; F1 leaves its chat to the prompt.
      runPendingChat(b);
      continue;
    }
    const char key = typed.text.empty() ? '\r' : typed.text[0];
    if (key == '?') {
      showTextFile(b, editor.helpFile + b.out.ansiSuffix);
      newCycle = false;
      continue;
    }
    if (key == 'M' || key == 'Q') return;
    if (const std::optional<int> step = pagingStep(key, editor.showAgainKey)) {
      printLine(b, "");
      editor.showRecord(*step);
      continue;
    }
    bool known = false;
    for (const EditorCommand& c : editor.commands) {
      if (c.key != key) continue;
      c.run();
      known = true;
      break;
    }
    if (!known) invalidCommand(b);
  }
}

// Only No repeats the questions; an answer that is neither Yes nor No returns false, as cancelling
// does.
bool confirmedAnswers(Board& b, const std::function<bool()>& askAll) {
  for (;;) {
    if (!askAll()) return false;
    printText(b, b.out.correctPrompt);
    const Answer answer = askYesNo(b, Answer::yes);
    if (answer != Answer::no) return answer == Answer::yes;
  }
}

}  // namespace orva
