/*
 * Counts and deletes the files of one numbered mailbox, reading the mail directory afresh on each
 * call.
 */
#include "messaging/mailbox.h"

#include "board/board.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {
namespace {

// "0012", "0012.001", "0012.BAK": the mailbox's name with any extension.
bool isMailboxFile(const std::string& name, const std::string& stem) {
  // The dot test keeps longer numbers out: with stem "0012", "0012.001" matches but "00123.001"
  // does not.
  return name.compare(0, stem.size(), stem) == 0 && (name.size() == stem.size() || name[stem.size()] == '.');
}

}  // namespace

int countLetters(Board& b, int recordNumber) {
  if (!hasMailbox(recordNumber)) return 0;
  int count = 0;
  // Stops at the first gap: with letters 1, 2 and 4 on disk the count is 2.
  while (count < lettersPerMailbox && b.files().exists(letterFilePath(b.config.mailDir(), recordNumber, count + 1)))
    ++count;
  return count;
}

void clearMailbox(Board& b, int recordNumber) {
  if (!hasMailbox(recordNumber)) return;
  const std::string& mailDir = b.config.mailDir();
  const std::string stem = zeroFilled(recordNumber, 4);
  guarded(b, [&] {
    for (const std::string& name : b.files().list(mailDir))
      if (isMailboxFile(name, stem)) b.files().remove(mailDir + "\\" + name);
  });
}

}  // namespace orva
