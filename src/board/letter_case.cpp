/*
 * Upper-cases its own copy; only ASCII a to z change.
 */
#include "board/letter_case.h"

namespace orva {

std::string upperCased(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace orva
