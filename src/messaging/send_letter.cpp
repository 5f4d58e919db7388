#include "messaging/send_letter.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "editors/compose_text.h"
#include "messaging/mailbox.h"
#include "records/letter.h"
#include "records/letter_case.h"
#include "records/text_fields.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "users/user_file.h"
#include "users/user_index.h"

namespace orva {
namespace {

constexpr const char* chitChat = "Chit Chat";

struct Recipient {
  std::string name;
  int mailbox = sysopMailbox;
};

bool mayMailUsers(const Board& b) { return b.user.hasPrivilege(Privilege::mailToUsers); }

// "S" up to "System Operator", or "Sysop": the caller means the sysop.
bool meansSysop(const std::string& entry) {
  const std::string typed = upperCased(entry);
  const std::string sysop = upperCased(sysopName);
  return typed == "SYSOP" || (!typed.empty() && sysop.compare(0, typed.size(), typed) == 0);
}

// The name asked for at "Send Email to: "; empty when the caller typed none.
std::string askRecipient(Board& b) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Send Email to: ");
  const TypedLine line = inputLine(b, {.forbiddenSet = ForbiddenSet::names, .maxLength = 25, .capitaliseFirst = true});
  if (!line.finished) return {};
  return normaliseSpaces(line.text);
}

bool confirmFullName(Board& b, const std::string& fullName) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + "Send EMAIL to " + fullName + " (Y/n)? ");
  return askYesNo(b, Answer::yes) == Answer::yes;
}

enum class Lookup { found, missing, askAgain };

// The user whose name begins with the text; a name found from a shorter text is confirmed first.
Lookup lookUpUser(Board& b, std::string& name, int& mailbox) {
  int number = findUserByName(b, name);
  std::optional<UserRecord> record;
  if (number != 0) record = readUserRecord(b, number);
  // The index lags behind the user file: a key may still point at a deleted account.
  if (!record || isDeletedUserRecord(*record)) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + name + " not in system userfile.");
    return Lookup::missing;
  }
  const std::string fullName = record->fields[userField::userName];
  const bool shorter = fullName.size() != name.size();
  name = fullName;
  mailbox = number;
  if (shorter && !confirmFullName(b, fullName)) return Lookup::askAgain;
  return Lookup::found;
}

// Who gets the letter, with everything the recipient steps say on the way; nothing when the
// dialogue ends there.
std::optional<Recipient> chooseRecipient(Board& b, std::string name, bool replyMode) {
  for (;;) {
    buildHeaderLabels(b);
    if (name != sysopName && !mayMailUsers(b)) {
      accessDenied(b);
      return std::nullopt;
    }
    if (name == sysopName) return Recipient{name, sysopMailbox};
    if (!replyMode) {
      name = askRecipient(b);
      if (name.empty()) return std::nullopt;
      if (meansSysop(name)) {
        name = sysopName;
        continue;
      }
    }
    int mailbox = 0;
    switch (lookUpUser(b, name, mailbox)) {
      case Lookup::found:
        return Recipient{name, mailbox};
      case Lookup::missing:
        return std::nullopt;
      case Lookup::askAgain:
        continue;
    }
  }
}

// The letter count of the recipient's mailbox; nothing when no new letter can go in, said why.
std::optional<int> checkMailbox(Board& b, const Recipient& to) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + "Checking " + to.name + "'s mailbox... ");
  int count = countLetters(b, to.mailbox);
  printLine(b, "");
  // The file names hold four digits of record number and three of letter number.
  std::string refusal;
  if (!hasMailbox(to.mailbox)) refusal = "Sorry, " + to.name + " cannot receive Email.";
  else if (count >= lettersPerMailbox) refusal = "Sorry, " + to.name + "'s mailbox is full.";
  if (refusal.empty()) return count;
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + refusal);
  return std::nullopt;
}

// The header shown and the subject asked until the caller confirms it; false when the caller gave
// up (a subject under 2 characters, or abort).
bool confirmHeader(Board& b, const Recipient& to, const std::string& subjectPreset, Letter& letter) {
  for (;;) {
    const std::string* label = b.out.headerLabel;
    printText(b, std::string(lineEnd) + label[1] + to.name + lineEnd + label[2] + b.user.currentUserName + lineEnd +
                     label[3]);
    b.in.capsLock = false;
    const TypedLine subject = inputLine(b, {.maxLength = 38, .capitaliseFirst = true, .pretyped = subjectPreset});
    if (!subject.finished || subject.text.size() < 2) return false;
    letter.subject = subject.text;
    updateDateTime(b);
    letter.date = b.time.todayText;
    letter.time = b.time.nowText;
    printLine(b, label[4] + letter.date + " @ " + letter.time);
    printText(b, b.out.correctPrompt);
    const Answer answer = askYesNo(b, Answer::yes);
    if (answer != Answer::no) return answer == Answer::yes;
  }
}

// The letter goes in as one whole file: a call that drops while it is written leaves none torn.
bool store(Board& b, const Recipient& to, int letterNumber, Letter& letter) {
  letter.to = to.name;
  letter.from = b.user.currentUserName;
  letter.signature = b.user.currentUserName + " from " + b.user.currentRecord[userField::city] + ", " +
                     b.user.currentRecord[userField::state];
  const std::string path = letterFilePath(b.config.mailDir(), to.mailbox, letterNumber);
  return createWholeFile(b, path, formatLetter(letter));
}

// A reply names its recipient and the file it answers; a new letter has neither.
void send(Board& b, const std::string& recipientPreset, const std::string& subjectPreset, const LetterReply* reply) {
  std::optional<Recipient> to = chooseRecipient(b, recipientPreset, reply != nullptr);
  if (!to) return;
  std::optional<int> count = checkMailbox(b, *to);
  if (!count) return;
  Letter letter;
  if (!confirmHeader(b, *to, subjectPreset.empty() ? chitChat : subjectPreset, letter)) return;
  std::optional<std::vector<std::string>> text =
      composeText(b, Draft{.addressee = to->name,
                           .subject = letter.subject,
                           .replyContext = reply ? reply->answeredFile : std::string(),
                           .replyByMail = reply != nullptr});
  if (!text) return;
  letter.body = std::move(*text);
  const bool feedback = to->name == sysopName;
  printText(b, std::string(lineEnd) + (feedback ? "Sending Feedback" : "Sending Email") + "... ");
  if (!store(b, *to, *count + 1, letter)) return;
  printLine(b, colour(b, Colour::brightCyan) + (feedback ? "Feedback sent." : "Email sent."));
}

}  // namespace

void sendLetter(Board& b, const std::string& recipientPreset) { send(b, recipientPreset, "", nullptr); }

void sendFeedback(Board& b) { sendLetter(b, sysopName); }

void replyByLetter(Board& b, const LetterReply& reply) { send(b, reply.sender, reply.subject, &reply); }

}  // namespace orva
