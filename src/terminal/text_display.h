#pragma once
#include <string>

namespace orva {
struct Board;

void showTextFile(Board& b);
void showTextFile(Board& b, const std::string& name);   // sets displayFile, then shows it
void printPagedLine(Board& b, const std::string& line);
void checkAbortKeys(Board& b);
void pauseOutput(Board& b);
void pagePause(Board& b);
void showAbortHint(Board& b);

}  // namespace orva
