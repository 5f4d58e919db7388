#pragma once
#include <string>
#include <string_view>
#include "terminal/line_control.h"

namespace orva {
struct Board;

// Opens the line as start-up does, telling the sysop (on the local screen and in the error log) why it
// cannot: a line that can never open as set up ends the board (ExitBoard 1), one that may yet come is
// tried again by the error trap's restart. The first start shows where callers come in.
void openLineAtStart(Board& b);
void resetAndInitModem(Board& b);

// How a session starts from the waiting screen: ENTER (the sysop), SPACE (a local logon), or a call.
enum class CallKind { SysopSession, LocalLogon, Remote };
// The waiting screen, until the sysop presses a key or a call comes in (the modem told to answer it).
CallKind waitForCall(Board& b);
// Takes the session on: the local screen's state, or the carrier, the connect speed and the colour
// question of a call. A call whose carrier never comes ends here (HangUp).
void answerCall(Board& b, CallKind kind);

// The connection speed read from what the modem sent after the ring: "14400", "9600", "2400" or "1200".
std::string connectSpeed(std::string_view modemText);
// Everything the modem has sent and the board has not read yet.
std::string takeModemText(Board& b);

}  // namespace orva
