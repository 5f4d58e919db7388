#pragma once
#include <string>
#include <string_view>

namespace orva {
struct Board;

void showTextFile(Board& b);
void showTextFile(Board& b, const std::string& name);   // sets displayFile, then shows it
void printPagedLine(Board& b, std::string_view line);
void checkAbortKeys(Board& b);
void pauseOutput(Board& b);
void pagePause(Board& b);
void showAbortHint(Board& b);
// "Auto pause on." for 1, "Auto Pause off." for 0: the hint line and the toggle command say it.
const char* autoPauseText(int autoPause);

}  // namespace orva
