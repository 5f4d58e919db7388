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
// Drops the keys waiting on the local keyboard and what the caller typed ahead of the board's last
// output, before a prompt waits for its answer.
void flushInput(Board& b);
// Drops the local keys and everything the line has received: the modem's chatter around its commands.
void flushAllInput(Board& b);
void checkCarrier(Board& b);
void eraseInput(Board& b);
bool checkNumeric(const Board& b);
void capitaliseWords(std::string& text);
void chat(Board& b);
void sysopKey(Board& b, int scanCode);
void invalidCommand(Board& b);
void accessDenied(Board& b);

}  // namespace orva
