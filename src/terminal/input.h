#pragma once
#include <string>

namespace orva {
struct Board;

void inputLine(Board& b);
// The one-shot options of inputLine back to none, as ENTER leaves them (also after a prompt abandoned by F3).
void clearInputOptions(Board& b);
void inputKey(Board& b);
void askYesNo(Board& b);
void checkLine(Board& b);
void flushInput(Board& b);
void checkCarrier(Board& b);
void eraseInput(Board& b);
bool checkNumeric(const Board& b);
void capitaliseWords(std::string& text);
void chat(Board& b);
void sysopKey(Board& b, int scanCode);
void invalidCommand(Board& b);
void accessDenied(Board& b);

}  // namespace orva
