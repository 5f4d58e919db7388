#include "users/user_index.h"

#include "board/board.h"
#include "platform/dos_error.h"
#include "platform/files.h"
#include "records/letter_case.h"
#include "records/user_record.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {
namespace {

constexpr const char* keyFile = "USERFILE.KEY";
constexpr const char* userFile = "USERFILE.DAT";
constexpr const char* repairDone = "USERFILE.KEY could not be read: rebuilt from USERFILE.DAT";

// Thrown by the search's reader at a key record it cannot read.
struct UnreadableKey {};

int userRecordCount(const Files& files) {
  return files.exists(userFile) ? static_cast<int>(files.size(userFile) / static_cast<std::int64_t>(userRecordLength))
                                : 0;
}

void repairUserIndex(Board& b) {
  rebuildUserIndex(b.files());
  logRepair(b, repairDone);
}

}  // namespace

int findUserByName(Board& b, const std::string& name) {
  Files& files = b.files();
  for (bool repaired = false;; repaired = true) {
    try {
      // A random file that does not exist opens as an empty one: no find.
      if (!files.exists(keyFile)) return 0;
      const int keyCount = static_cast<int>(files.size(keyFile) / static_cast<std::int64_t>(keyRecordLength));
      const int userCount = userRecordCount(files);
      const auto readKey = [&](int k) {
        std::string bytes = files.readAt(keyFile, static_cast<std::int64_t>(k - 1) * keyRecordLength, keyRecordLength);
        if (!keyRecordReadable(bytes, userCount)) throw UnreadableKey{};
        return bytes;
      };
      return searchUserIndex(keyCount, readKey, upperCased(name));
    } catch (const DosError& e) {
      printLocal(b, numberText(e.number) + lineEnd);
      return 0;
    } catch (const UnreadableKey&) {
      // Rebuilt once: the new index is readable by its making, so a second miss is no damage to mend.
      if (repaired) return 0;
      try {
        repairUserIndex(b);
      } catch (const DosError& e) {
        printLocal(b, numberText(e.number) + lineEnd);
        return 0;
      }
    }
  }
}

void sortUserFileAtStart(Board& b) {
  Files& files = b.files();
  if (files.exists(sortRequestFlag)) {
    rebuildUserIndex(files);
    return;
  }
  const int userCount = userRecordCount(files);
  if (!files.exists(keyFile)) {
    if (userCount > 0) repairUserIndex(b);
    return;
  }
  if (!userIndexReadable(files.readAll(keyFile), userCount)) repairUserIndex(b);
}

void rebuildUserIndex(Files& files) {
  std::string userBytes = files.exists(userFile) ? files.readAll(userFile) : std::string();
  files.writeAll(keyFile, buildUserIndex(userBytes));
  // Removed last: if writing the index throws, the flag is still there to ask for another rebuild.
  if (files.exists(sortRequestFlag)) files.remove(sortRequestFlag);
}

}  // namespace orva

