#pragma once
#include <string>
#include "platform/line.h"

namespace orva {
struct Board;

// The serial channel and the modem as every layer above the terminal drives them: opening and closing
// the configured COM port, DTR, commands to the modem and the hang-up that ends a call.
void openComPort(Board& b);
void closeComPort(Board& b);
void setDtr(Board& b, bool on);
void sendModemCommand(Board& b, const std::string& text);
void sendModemEscape(Board& b, const std::string& text);
void waitLineStatus(Board& b);
void finishHangUp(Board& b);

// How the serial channel is opened for a COM port: the speed and option list follow the configured
// speed ("COM1: 2400,N,8,1,LF,RS,CS").
LineSettings comPortSettings(int comPort, int configuredSpeed, const std::string& portSpeed);

}  // namespace orva
