/*
 * Looks up configuration entries by their 1-based number. Reading index 0 or a number outside the
 * block gives a shared empty string, while the writable lookup enlarges block 1 to fit.
 */
#include "board/config.h"

#include "records/numeric_value.h"

namespace orva {

namespace {
const std::string noEntry;
}

const std::string& Config::entry(int n) const {
  if (n < 1 || n >= static_cast<int>(generalSettings.size())) return noEntry;
  return generalSettings[static_cast<std::size_t>(n)];
}

std::string& Config::entry(int n) {
  if (n < 0) n = 0;   // index 0 is never a real entry; writing there harms nothing
  // Resizing can move the strings, so a reference obtained earlier must not be used after this.
  if (n >= static_cast<int>(generalSettings.size())) generalSettings.resize(static_cast<std::size_t>(n) + 1);
  return generalSettings[static_cast<std::size_t>(n)];
}

int Config::dailyTimeLimit() const { return sixteenBitValue(entry(32)); }

const std::string& Config::messageBlockEntry(int n) const {
  if (n < 1 || n >= static_cast<int>(messageBlock.size())) return noEntry;
  return messageBlock[static_cast<std::size_t>(n)];
}

}  // namespace orva
