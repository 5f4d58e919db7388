#pragma once
#include <string>

namespace orva::testing {

// How often `what` stands in the text, each time after the one before.
inline int countOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

}  // namespace orva::testing
