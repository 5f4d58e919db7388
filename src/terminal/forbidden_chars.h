#pragma once
#include <string_view>

namespace orva {

// Characters a line input refuses (LineOptions::forbiddenSet). Set 1 keeps DOS file-name and
// shell-special characters out of names and descriptions; set 2 also refuses the blank and "#";
// set 3 also refuses ".", for the names of the text and door menus, which never carry an extension.
inline constexpr std::string_view forbiddenSet1 = "\\/,?*!@$%^&()+={}[]:;'<>|`~\"";
inline constexpr std::string_view forbiddenSet2 = " #\\/,?*!@$%^&()+={}[]:;'<>|`~\"";
inline constexpr std::string_view forbiddenSet3 = " #.\\/,?*!@$%^&()+={}[]:;'<>|`~\"";
static_assert(forbiddenSet1.size() == 28);
static_assert(forbiddenSet2.substr(2) == forbiddenSet1);
static_assert(forbiddenSet3.substr(3) == forbiddenSet1);

// The refused characters of set 1, 2 or 3; empty for 0 (no set).
constexpr std::string_view forbiddenChars(int set) {
  switch (set) {
    case 1: return forbiddenSet1;
    case 2: return forbiddenSet2;
    case 3: return forbiddenSet3;
    default: return {};
  }
}

}  // namespace orva
