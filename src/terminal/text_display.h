#pragma once
#include <string>
#include <string_view>

namespace orva {
struct Board;

void showTextFile(Board& b);
void showTextFile(Board& b, const std::string& name);   // sets displayFile, then shows it
// Text a caller supplied (a FILE_ID.DIZ), shown as showTextFile shows a file, each line through
// suppliedArtLine. It ends at its first Ctrl-Z as a text file does.
void showSuppliedText(Board& b, std::string_view text);
// A line longer than a screen goes out in pieces with the abort keys looked at between them, so that
// one endless line can be stopped as a text of many lines can.
void printPagedLine(Board& b, std::string_view line);
void checkAbortKeys(Board& b);
void pauseOutput(Board& b);
void pagePause(Board& b);
void showAbortHint(Board& b);
// "Auto pause on." for 1, "Auto Pause off." for 0: the hint line and the toggle command say it.
const char* autoPauseText(int autoPause);

}  // namespace orva
