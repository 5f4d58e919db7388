#include "messaging/stored_numbers.h"

#include <algorithm>

#include "board/board.h"
#include "messaging/message_file.h"
#include "terminal/error_trap.h"

namespace orva {

MessageIndex highestStoredNumbers(Board& b, const std::string& basesPrefix) {
  MessageIndex index{};
  for (int base = 1; base <= messageBaseCount; ++base) {
    const std::string directory = messageBaseDirectory(basesPrefix, base);
    int& highest = index[static_cast<std::size_t>(base - 1)];
    guarded(b, [&] {
      // A base that was never set up has nothing to count, and is no error.
      if (!b.files().isDirectory(directory)) return;
      for (const std::string& name : b.files().list(directory)) highest = std::max(highest, messageNumberOfName(name));
    });
  }
  return index;
}

}  // namespace orva
