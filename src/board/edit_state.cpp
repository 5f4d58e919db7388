/*
 * Copies out the lines from slot 1 to the first empty one, and clears all slots, even those beyond
 * it.
 */
#include "board/edit_state.h"

namespace orva {

std::vector<std::string> EditBuffer::text() const {
  std::vector<std::string> result;
  for (int n = 1; n <= maxLines && !lines[static_cast<std::size_t>(n)].empty(); ++n)
    result.push_back(lines[static_cast<std::size_t>(n)]);
  return result;
}

void EditBuffer::clear() {
  for (std::string& line : lines) line.clear();
}

}  // namespace orva
