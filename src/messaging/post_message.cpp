#include "messaging/post_message.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "editors/compose_text.h"
#include "messaging/message_file.h"
#include "messaging/message_index.h"
#include "messaging/message_store.h"
#include "records/numeric_value.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {
namespace {

// What the dialogue collects before the editor runs.
struct Header {
  std::string addressee;
  std::string subjectPreset;
  int reference = 0;          // 0: a new message
  std::string parentPath;
};

// A line with a default the caller may take with ENTER or replace by typing.
std::string readWithDefault(Board& b, const std::string& text, LineOptions options) {
  options.pretyped = text;
  const TypedLine line = inputLine(b, options);
  return line.finished ? line.text : std::string();
}

void printTitle(Board& b) {
  buildHeaderLabels(b);
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Post " +
                   b.config.messageBaseName(b.read.currentBase) + " Message - " + colour(b, Colour::brightRed) +
                   "(System timer is halted while posting)" + lineEnd);
}

// Empty when the caller gave up.
std::string askAddressee(Board& b) {
  printText(b, b.out.headerLabel[1]);
  return readWithDefault(b, "All", {.forbiddenSet = ForbiddenSet::names, .maxLength = 25, .capitaliseFirst = true});
}

bool isSysopSession(const Board& b) { return b.user.currentUserName == sysopName; }

MessageFile storedMessage(Board& b, const Header& h, const std::string& subject, std::vector<std::string> text) {
  const bool sysop = isSysopSession(b);
  return MessageFile{h.addressee,
                     b.user.currentUserName,
                     subject,
                     b.time.todayText,
                     b.time.nowText,
                     std::move(text),
                     sysop ? b.config.boardCity() : b.user.currentRecord[userField::city],
                     sysop ? b.config.boardState() : b.user.currentRecord[userField::state]};
}

// From the time the editor opens: the text, then storing it. Nothing is stored, and no time given
// back, when the text is abandoned.
bool composeAndSave(Board& b, const Header& h, const std::string& subject) {
  // Asked before the caller types, so that no text is written for a base that cannot take it.
  if (!messageBaseHasRoom(b, b.read.currentBase)) return false;
  updateElapsed(b);
  b.time.haltStart = b.time.elapsedSeconds;
  std::optional<std::vector<std::string>> text =
      composeText(b, Draft{.addressee = h.addressee, .subject = subject, .replyContext = h.parentPath});
  if (!text) return false;

  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Saving Message... ");
  const int number =
      saveNewMessage(b, b.read.currentBase, storedMessage(b, h, subject, std::move(*text)), h.parentPath);
  if (number == 0) return false;
  // A reader who replied reaches the new message by reading on.
  b.read.highNumber = std::max(b.read.highNumber, number);
  printLine(b, colour(b, Colour::brightMagenta) + " Message " + std::to_string(number) + " saved.");
  creditHaltedTime(b);
  b.stats.countOne(statusLine::postsToday);
  std::string& posts = b.user.currentRecord[userField::postCount];
  if (!isSysopSession(b)) posts = countPlus(posts, 1);
  countSavedPost(b);
  return true;
}

// The part both dialogues share, from the header shown to the stored message. Nothing when a "No" at
// the confirmation of a new message asks every question again.
std::optional<PostEnd> postCommon(Board& b, Header h) {
  if (h.addressee == b.user.currentUserName) h.addressee = "All";
  for (;;) {
    buildHeaderLabels(b);
    if (h.reference != 0) {
      printLine(b, std::string(lineEnd) + b.config.messageBaseName(b.read.currentBase) + " Message" +
                       doubleLineEnd + b.out.headerLabel[1] + h.addressee + lineEnd + b.out.headerLabel[2] +
                       b.user.currentUserName);
    }
    printText(b, b.out.headerLabel[3]);
    std::string subject = readWithDefault(b, h.subjectPreset, {.maxLength = 38, .capitaliseFirst = true});
    if (subject.size() < 2) return PostEnd::notStored;
    updateDateTime(b);
    printLine(b, b.out.headerLabel[4] + b.time.todayText + " @ " + b.time.nowText);
    printText(b, b.out.correctPrompt);
    const Answer answer = askYesNo(b, Answer::yes);
    if (answer == Answer::abort) return PostEnd::abort;
    if (answer == Answer::yes) {
      if (h.reference != 0) subject += referenceSuffix(h.reference);
      return composeAndSave(b, h, subject) ? PostEnd::stored : PostEnd::notStored;
    }
    // No: a new message starts over from its title; a reply asks its subject again.
    if (h.reference == 0) return std::nullopt;
  }
}

}  // namespace

PostEnd postMessage(Board& b) {
  for (;;) {
    printTitle(b);
    Header h;
    h.addressee = askAddressee(b);
    if (h.addressee.empty()) return PostEnd::notStored;
    h.subjectPreset = "Commentary";
    printLine(b, b.out.headerLabel[2] + b.user.currentUserName);
    if (const std::optional<PostEnd> end = postCommon(b, h)) return *end;
  }
}

PostEnd postReply(Board& b, const std::string& addressee) {
  // A reply asks its subject again after a "No", so its dialogue always ends inside.
  return *postCommon(b, Header{addressee, b.read.subject, b.read.currentNumber, b.read.path});
}

void countSavedPost(Board& b) {
  --b.postsLeft;
  if (b.postsLeft != b.config.postLimit % 3) b.config.downloadRatio *= 2;
}

}  // namespace orva
