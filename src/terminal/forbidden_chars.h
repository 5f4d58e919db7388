#pragma once
#include <string_view>

#include "terminal/input.h"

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

// The refused characters of a set; empty for none.
constexpr std::string_view forbiddenChars(ForbiddenSet set) {
  switch (set) {
    case ForbiddenSet::names: return forbiddenSet1;
    case ForbiddenSet::words: return forbiddenSet2;
    case ForbiddenSet::menuNames: return forbiddenSet3;
    case ForbiddenSet::none: break;
  }
  return {};
}

}  // namespace orva
