/*
 * Asks for one key after a message and turns it into the step the reader's loop takes next.
 * readPrompt checks the caller's time, then dispatch hands the key to a handler working on b.read.
 * Handlers that stay with the message return prompt, so the question comes again; those that move
 * on set currentNumber or leave that to advance. readReference and nextMessage share referenceMode
 * and resumeNumber to leave the normal order and come back to it.
 */
#include "messaging/read_prompt.h"

#include <string>

#include "board/board.h"
#include "board/board_exits.h"
#include "messaging/continuous_read_text.h"
#include "messaging/message_store.h"
#include "messaging/move_dialogue.h"
#include "messaging/post_message.h"
#include "messaging/read_thread.h"
#include "messaging/send_letter.h"
#include "records/numeric_value.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"
#include "users/logoff.h"

namespace orva {
namespace {

// A notice starts a line of its own and leaves it open: what follows brings its own line end.
void say(Board& b, const std::string& text) { printText(b, std::string(lineEnd) + text); }

ReadStep toggleContinuous(Board& b) {
  b.read.continuous = !b.read.continuous;
  // Switching continuous reading on or off clears the automatic pause in both cases, so a caller
  // who wants it must press "*" afterwards.
  b.display.autoPause = 0;
  say(b, continuousReadText(b.read.continuous ? 1 : 0));
  return ReadStep::prompt;
}

ReadStep toggleAutoPause(Board& b) {
  b.display.autoPause = b.display.autoPause == 0 ? 1 : 0;
  say(b, autoPauseText(b.display.autoPause));
  return ReadStep::prompt;
}

// Open to the sysop and to the message's sender; for anyone else the key does nothing.
ReadStep deleteMessage(Board& b) {
  if (!b.user.hasPrivilege(Privilege::sysop) && b.user.currentUserName != b.read.sender) return ReadStep::prompt;
  printText(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Delete this Message" + b.out.noDefaultTail);
  if (askYesNo(b, Answer::no) == Answer::yes) {
    // The current number stays as it is, and the prompt returns for the same message.
    deleteMessageFile(b, b.read.path);
    say(b, colour(b, Colour::brightRed) + "Message deleted.");
  }
  return ReadStep::prompt;
}

ReadStep replyByMail(Board& b) {
  say(b, "Private Reply by Mail");
  // Three strings in the order of LetterReply's fields: sender, subject, answered file. Swapped
  // ones would still compile.
  replyByLetter(b, {b.read.sender, b.read.subject, b.read.path});
  return ReadStep::prompt;
}

ReadStep jumpToNumber(Board& b) {
  const ReadState& r = b.read;
  printText(b, std::string(lineEnd) + "Read Message # (" + std::to_string(r.lowNumber) + "-" +
                   std::to_string(r.highNumber) + "): ");
  const std::string entry = inputLine(b, {.maxLength = 5}).text;
  if (entry.empty() || checkNumeric(entry)) return ReadStep::prompt;
  // The range in the question is not enforced here. With 151-250, checkRange turns 90 into 151 and
  // takes 300 as the end of the base.
  b.read.currentNumber = wholeValue(entry.substr(0, 4));
  return ReadStep::checkRange;
}

ReadStep previousMessage(Board& b) {
  say(b, "Previous Message");
  b.read.backwards = true;
  // May go one below the window; checkRange brings it back.
  --b.read.currentNumber;
  return ReadStep::checkRange;
}

ReadStep publicReply(Board& b) {
  if (b.postsLeft < 1) {
    say(b, "Post Limit exceeded for this call.");
    return ReadStep::prompt;
  }
  say(b, "Post Public Reply");
  postReply(b, b.read.sender);
  // The result of the post is not looked at: reading goes on to the next number either way.
  return ReadStep::advance;
}

ReadStep readReference(Board& b) {
  ReadState& r = b.read;
  // A reference of 0 gets the same answer as one that has fallen below the window.
  if (r.reference < r.lowNumber || r.reference < 1) {
    printText(b, colour(b, Colour::brightRed) + lineEnd + "Sorry, the reference message has already been deleted.");
    return ReadStep::prompt;
  }
  say(b, "Read Reference");
  // Saved on the first jump only. Going from 200 to its reference 180 and on to 160 keeps 200 as
  // the place to resume.
  if (!r.referenceMode) r.resumeNumber = r.currentNumber;
  r.referenceMode = true;
  r.currentNumber = r.reference;
  return ReadStep::show;
}

ReadStep dispatch(Board& b, char key) {
  switch (key) {
    case '\0':
    case 'N':
      return nextMessage(b);
    case 'A':
      // Ends the all-bases scan too, since readMessages goes on to another base only after
      // endOfBase.
      return ReadStep::messageMenu;
    case 'C':
      return toggleContinuous(b);
    case 'D':
      return deleteMessage(b);
    case 'E':
      return replyByMail(b);
    case 'G':
      logoffCommand(b, sendFeedback);
      // Reached when logoffCommand returns, which leaves the caller at the same message.
      return ReadStep::prompt;
    case 'H':
      showTextFile(b, "MBH");
      return ReadStep::prompt;
    case 'I':
      return jumpToNumber(b);
    case 'M':
    case 'Q':
      return ReadStep::mainMenu;
    case 'O':
      say(b, "Read Message Over");
      return ReadStep::show;
    case 'P':
      return previousMessage(b);
    case 'R':
      return publicReply(b);
    case 'T':
      if (!b.read.replies.empty()) readThread(b);
      return ReadStep::prompt;
    case 'V':
      if (b.user.hasPrivilege(Privilege::sysop)) moveDialogue(b);
      return ReadStep::prompt;
    case '*':
      return toggleAutoPause(b);
    case '#':
      return readReference(b);
    case '?':
      showTextFile(b, "MRM" + b.out.ansiSuffix);
      return ReadStep::prompt;
    default:
      invalidCommand(b);
      return ReadStep::prompt;
  }
}

}  // namespace

ReadStep nextMessage(Board& b) {
  ReadState& r = b.read;
  if (r.referenceMode) {
    say(b, "Resuming Normal Read");
    r.currentNumber = r.resumeNumber;
    r.referenceMode = false;
    // Shows the message the caller left instead of advancing, so neither count goes up until the
    // next "N" there.
    return ReadStep::show;
  }
  say(b, "Next Message");
  std::string& reads = b.user.currentRecord[userField::readCount];
  // The sysop's own reads stay out of the user record, while advance still adds them to the day's
  // total.
  if (b.user.currentUserName != sysopName) reads = countPlus(reads, 1);
  return ReadStep::advance;
}

ReadStep readPrompt(Board& b) {
  b.display.pageLineCount = 0;
  b.display.nextMessageAllowed = false;
  flushInput(b);
  checkTimeLimit(b);
  // The exception leaves the whole reader at once, so running out of time needs no ReadStep of its
  // own.
  if (b.time.timeExpired) throw HangUp{};
  buildTimeLeftTag(b);
  printText(b, std::string(lineEnd) + b.time.timeLeftTag + "MESSAGE READ: ");
  const std::optional<char> key = menuKey(b);
  // Without a key the loop calls readPrompt again, which repeats the time check before asking
  // anew.
  return key ? dispatch(b, *key) : ReadStep::prompt;
}

}  // namespace orva
