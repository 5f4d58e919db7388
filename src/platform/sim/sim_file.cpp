/*
 * Picks one line of a file by number, reading the whole file for each call.
 */
#include "platform/sim/sim_file.h"
#include <stdexcept>

namespace orva {

std::string SimFile::line(int number) const {
  // Read once, so check and answer use the same contents.
  const std::vector<std::string> all = lines();
  if (number < 1 || number > static_cast<int>(all.size())) {
    throw std::out_of_range(name_ + " has " + std::to_string(all.size()) + " lines, no line " +
                            std::to_string(number));
  }
  return all[static_cast<std::size_t>(number - 1)];
}

}  // namespace orva
