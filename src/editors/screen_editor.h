#pragma once
#include <optional>
#include <string>
#include <vector>

namespace orva {
struct Board;
struct EditSession;

// The full-screen editor: 100 lines on five pages of 20, shown under the draft's addressee and
// subject. The text when it is saved, with no empty line inside; nothing when it was abandoned or
// nothing was written. A caller lost meanwhile ends the call (HangUp) and nothing is handed back.
std::optional<std::vector<std::string>> screenEditor(Board& b, EditSession& s);

}  // namespace orva
