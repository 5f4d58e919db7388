#pragma once
#include <cstddef>
#include <string>

namespace orva::testing {

// What the caller receives for count characters of input taken back: backspace, blank, backspace each.
inline std::string callerErased(std::size_t count) {
  std::string erase;
  for (std::size_t i = 0; i < count; ++i) erase += "\b \b";
  return erase;
}

}  // namespace orva::testing
