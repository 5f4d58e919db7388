#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orva {
struct Board;

// What the sysop's two record editors (the user file's and the catalogues') share.

// The record to show after paging: below 1 the last one (1 when there is none), past the last the
// first one. So paging wraps around the file both ways.
int wrappedRecordNumber(int number, int count);

struct EditorCommand {
  char key;
  std::function<void()> run;
};

// An editor's command cycle: the prompt with the minutes left, one key, its command; "M" or "Q"
// leaves. "N" or ENTER shows the next record, "P" the previous one and showAgainKey the same one,
// each after an empty line. "?" shows the help file (with ansiSuffix) and prompts again at once;
// every other key starts the cycle again, and so does the sysop's chat asked for at the prompt.
struct RecordEditor {
  std::function<std::string()> promptName;
  std::string helpFile;
  char showAgainKey;
  std::function<void(int step)> showRecord;   // the record step (-1, 0 or 1) away from the current one
  std::vector<EditorCommand> commands;
  std::function<void()> startCycle = [] {};
};
void runRecordEditor(Board& b, const RecordEditor& editor);

// The questions of an add or edit until the sysop confirms them with "Correct (Y/n/abort)? ":
// askAll asks every question once (false when they were cancelled); No asks them again. True when
// they are to be saved.
bool confirmedAnswers(Board& b, const std::function<bool()>& askAll);

}  // namespace orva
