#include "messaging/read_mailbox.h"

#include <string>
#include <vector>

#include "board/board.h"
#include "messaging/mailbox.h"
#include "messaging/send_letter.h"
#include "records/letter.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/supplied_text.h"
#include "terminal/text_display.h"

namespace orva {
namespace {

// What the EMAIL prompt needs of the letter on the screen.
struct ShownLetter {
  std::string path;
  std::string sender;
  std::string subject;
};

// Yes when the mailbox may be emptied.
bool offerClearing(Board& b) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) +
                   "No more Email - Okay to clear your mailbox" + " (N/y)? ");
  return askYesNo(b, Answer::no) == Answer::yes;
}

// The two header lines that name the people come unpaged; from the subject on the letter is paged,
// and after the date line it shows in bright cyan.
void showLetter(Board& b, const std::vector<std::string>& lines, int index, int total) {
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Email #" + numberText(index) + " of" +
                   numberText(total) + lineEnd + colour(b, Colour::brightYellow));
  std::size_t at = 0;
  for (; at < lines.size() && at < 2; ++at) printLine(b, lines[at]);
  b.display.outputAborted = false;
  for (; at < lines.size() && !b.display.outputAborted; ++at) {
    printPagedLine(b, at == 3 ? lines[at] + colour(b, Colour::brightCyan) : lines[at]);
    pagePause(b);
  }
}

enum class Step { prompt, read };

// One key of the EMAIL prompt; index is the number of the letter shown, and what it is set to is
// read next after one is added.
Step emailKey(Board& b, char key, int& index, int total, const ShownLetter& letter) {
  switch (key) {
    case '?':
      showTextFile(b, "EMM" + b.out.ansiSuffix);
      return Step::prompt;
    case 'N':
    case '\0':
      printText(b, std::string(lineEnd) + "Read Next Letter");
      return Step::read;
    case 'P':
      if (index >= 2) {
        printText(b, std::string(lineEnd) + "Read Previous Letter");
        index -= 2;
      } else {
        printText(b, std::string(lineEnd) + "Read Last Letter");
        index = total - 1;
      }
      return Step::read;
    case 'R':
      printText(b, std::string(lineEnd) + "Reply to Mail");
      replyByLetter(b, {letter.sender, letter.subject, letter.path});
      return Step::read;
    case 'V':
    case 'O':
      printText(b, std::string(lineEnd) + "Read Letter Over");
      index -= 1;
      return Step::read;
    default:
      invalidCommand(b);
      flushInput(b);
      return Step::prompt;
  }
}

// Reads the EMAIL prompt's keys until one leads to a letter; false for "A", which leaves.
bool emailPrompt(Board& b, int& index, int total, const ShownLetter& letter) {
  for (;;) {
    buildTimeLeftTag(b);
    printText(b, std::string(lineEnd) + b.time.timeLeftTag + "EMAIL: ");
    const std::optional<char> key = menuKey(b);
    if (!key) continue;
    if (*key == 'A') return false;
    if (emailKey(b, *key, index, total, letter) == Step::read) return true;
  }
}

}  // namespace

void readMailbox(Board& b) {
  const int mailbox = b.user.currentRecordNumber;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + "Checking for Email... ");
  const int total = countLetters(b, mailbox);
  if (total == 0) {
    printLine(b, std::string(doubleLineEnd) + colour(b, Colour::brightRed) + "Sorry, no Email this time.");
    return;
  }
  printLine(b, std::string(doubleLineEnd) + colour(b, Colour::brightYellow) + "You have " + std::to_string(total) +
                   (total == 1 ? " piece" : " pieces") + " of email.");
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Press RETURN: ");
  inputKey(b);
  for (int index = 0;;) {
    b.display.pageLineCount = 3;
    ++index;
    ShownLetter letter{letterFilePath(b.config.mailDir(), mailbox, index), {}, {}};
    std::vector<std::string> lines;
    bool exists = false;
    if (index <= lettersPerMailbox) {
      guarded(b, [&] {
        exists = b.files().exists(letter.path);
        if (exists) lines = b.files().readLines(letter.path);
        keepAsTyped(lines);
      });
    }
    if (!exists) {
      if (index > 1 && offerClearing(b)) {
        printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Email deleted.");
        clearMailbox(b, mailbox);
      }
      return;
    }
    showLetter(b, lines, index, total);
    const Letter read = parseLetter(lines);
    letter.sender = read.from;
    letter.subject = read.subject;
    if (!emailPrompt(b, index, total, letter)) return;
  }
}

}  // namespace orva
