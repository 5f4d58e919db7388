#pragma once
#include <string>

namespace orva {
struct Board;

void openComPort(Board& b);
void closeComPort(Board& b);
void setDtr(Board& b, bool on);
void sendModemCommand(Board& b, const std::string& text);
void sendModemEscape(Board& b, const std::string& text);
void waitLineStatus(Board& b);
void resetAndInitModem(Board& b);
void waitForCall(Board& b);
void finishHangUp(Board& b);

}  // namespace orva
