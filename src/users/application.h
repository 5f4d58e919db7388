#pragma once
#include <string>

namespace orva {
struct Board;

// How an application offer ends when the call goes on: the new user's record is taken and the
// logon completes, or the caller goes back to the name prompt.
enum class Application { taken, tryAgain };

// Offered after "Userfile not found." and after "NEW"; proposedName is what the caller typed at the name
// prompt, capitalised (empty after "NEW"). A caller who neither applies nor tries again ends the call.
Application applicationOffer(Board& b, const std::string& proposedName);
// The questions and the new record; returns with the new user's record taken as the current user.
void application(Board& b, const std::string& proposedName);

}  // namespace orva
