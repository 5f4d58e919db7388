#pragma once

namespace orva {
struct Board;

// The logon of a call: the greeting, the name and password (or an application for a new user), and
// the welcome. Returns with the caller logged on; a caller who cannot log on ends the call (HangUp).
// checkMail is the mail check of the welcome (mail sits above this layer).
void logon(Board& b, void (*checkMail)(Board&));
// The welcome after the password or the application: the user's access, the day's counts, the
// statistics question, the mail check and the opening bulletin.
void completeLogon(Board& b, void (*checkMail)(Board&));

}  // namespace orva
