#pragma once
#include <string_view>

namespace orva {

// Characters a line input refuses (InputState::forbiddenSet). Set 1 keeps DOS file-name and
// shell-special characters out of names and descriptions; set 2 also refuses the blank and "#".
inline constexpr std::string_view forbiddenSet1 = "\\/,?*!@$%^&()+={}[]:;'<>|`~\"";
inline constexpr std::string_view forbiddenSet2 = " #\\/,?*!@$%^&()+={}[]:;'<>|`~\"";
static_assert(forbiddenSet1.size() == 28);
static_assert(forbiddenSet2.substr(2) == forbiddenSet1);

// The refused characters of set 1 or 2; empty for 0 (no set).
constexpr std::string_view forbiddenChars(int set) {
  return set == 1 ? forbiddenSet1 : set == 2 ? forbiddenSet2 : std::string_view{};
}

}  // namespace orva
