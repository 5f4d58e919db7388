/*
 * Checks a string for plain digits and recases words in place, for ASCII letters only.
 */
#include <algorithm>
#include <string>

#include "terminal/input.h"

namespace orva {

// True means the text is not a plain number: it is empty or has a character outside 0 to 9, so
// "-5" gives true.
bool checkNumeric(std::string_view text) {
  return text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only a space starts a word: "mary-ann SMITH" becomes "Mary-ann Smith".
void capitaliseWords(std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    bool wordStart = i == 0 || text[i - 1] == ' ';
    if (wordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!wordStart && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

}  // namespace orva
