#pragma once
#include <string>

namespace orva {
struct Board;

// Offered after "Userfile not found." and after "NEW"; proposedName is what the caller typed at the name
// prompt, capitalised (empty after "NEW").
[[noreturn]] void applicationOffer(Board& b, const std::string& proposedName);
[[noreturn]] void application(Board& b, const std::string& proposedName);

}  // namespace orva
