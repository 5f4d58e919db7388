#pragma once
#include <string>
#include <string_view>
#include "platform/line.h"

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

// How a session starts from the waiting screen: ENTER (the sysop), SPACE (a local logon), or a call.
enum class CallKind { SysopSession, LocalLogon, Remote };
[[noreturn]] void answerCall(Board& b, CallKind kind);

// How the serial channel is opened for a COM port: the speed and option list follow the configured
// speed ("COM1: 2400,N,8,1,LF,RS,CS").
LineSettings comPortSettings(int comPort, int configuredSpeed, const std::string& portSpeed);
// The connection speed read from what the modem sent after the ring: "14400", "9600", "2400" or "1200".
std::string connectSpeed(std::string_view modemText);
// Everything the modem has sent and the board has not read yet.
std::string takeModemText(Board& b);
// Seconds on the board's clock since a mark taken from secondsSinceMidnight, across midnight.
double secondsSince(Board& b, double mark);

}  // namespace orva
