/*
 * Takes a caller from the greeting to a known user record. namePrompt loops over names until one
 * is found in the index and the user file, or a new user's application is taken; passwordPrompt
 * then checks the password, and completeLogon does the welcome. Failures leave by exception,
 * either directly as HangUp or through endCall, so a normal return means that the current user's
 * record is set.
 */
#include "users/logon.h"

#include "board/board.h"
#include "board/board_exits.h"
#include "records/letter_case.h"
#include "records/numeric_value.h"
#include "records/password.h"
#include "records/text_fields.h"
#include "terminal/call_clock.h"
#include "terminal/caller_output.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/status_log.h"
#include "terminal/text_display.h"
#include "users/application.h"
#include "users/hang_up.h"
#include "users/user_file.h"
#include "users/user_index.h"

namespace orva {
namespace {

// Used separately by the name loop and the password loop.
constexpr int attemptLimit = 3;

// What the caller typed at the name prompt.
struct TypedName {
  std::string proposed;   // capitalised: the application's suggestion
  std::string name;       // upper case
  std::string password;   // upper case, when typed after a ";"
  bool passwordGiven = false;
};

TypedName askName(Board& b) {
  b.user.logonInProgress = true;
  flushInput(b);
  printText(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Please enter your name: ");
  const TypedLine line =
      inputLine(b, {.inputMode = InputMode::maskedAfterSemicolon, .maxLength = 35, .capitaliseFirst = true});
  TypedName typed;
  std::string text = normaliseSpaces(line.text);
  typed.proposed = text;
  capitaliseWords(typed.proposed);
  text = upperCased(text);
  typed.name = text;
  // "JOHN SMITH;SECRET" has its semicolon at 10, giving the name "JOHN SMITH" and the password
  // "SECRET". Further semicolons stay in the password, and an empty password still counts as
  // given.
  if (auto semicolon = text.find(';'); semicolon != std::string::npos) {
    typed.name = text.substr(0, semicolon);
    typed.password = text.substr(semicolon + 1);
    typed.passwordGiven = true;
  }
  return typed;
}

// The limits are those callIsRecorded applies at hang-up.
bool nameLengthRefused(Board& b, const std::string& name) {
  const FieldDef& def = b.config.userFieldDefs[1];
  if (static_cast<int>(name.size()) < def.minLength) {
    printLine(b, b.out.nameTooText + "short!");
    return true;
  }
  if (static_cast<int>(name.size()) > def.maxLength) {
    printLine(b, b.out.nameTooText + "long! ");
    return true;
  }
  return false;
}

// Takes back the 12 characters of "Searching...". The local screen is blanked with backspace,
// space, backspace; the caller's cursor is only moved back, and the 24 characters of the password
// prompt then cover the old text.
void eraseSearching(Board& b) {
  const std::size_t length = std::string("Searching...").size();
  std::string local, remote;
  for (std::size_t i = 0; i < length; ++i) {
    local += "\b \b";
    remote += "\b";
  }
  printLocal(b, local);
  sendToCaller(b, remote);
}

[[noreturn]] void refusePending(Board& b) {
  printText(b, std::string(doubleLineEnd) + colour(b, Colour::brightRed) + "Your application is pending validation. ");
  printLine(b, "Please try back later.");
  endCall(b);
}

// Minutes of earlier calls count only on the day they were made.
void takeMinutesUsedToday(Board& b) {
  updateDateTime(b);
  CurrentUser& u = b.user;
  bool sameDay = u.currentRecord[userField::lastCallDate] == b.time.todayText;
  // Reset in the current record itself, because rewriteUserRecord later adds this call's minutes
  // to that field.
  if (!sameDay) u.currentRecord[userField::minutesToday].assign(1, '0');
  b.time.minutesUsedToday = wholeValue(u.currentRecord[userField::minutesToday]);
}

// Returns once the password matched.
void passwordPrompt(Board& b, int attempts, TypedName typed) {
  for (;;) {
    // Tested before asking, so the third failure ends the call without another prompt. attempts
    // may start above zero: after two refused names, "NAME;WRONG" raises it from 2 to 3 and access
    // is denied at once.
    if (attempts == attemptLimit) {
      printLine(b, colour(b, Colour::brightRed) + "Access" + " Denied!");
      endCall(b);
    }
    if (!typed.passwordGiven) {
      printText(b, colour(b, Colour::brightYellow) + "       System Password: ");
      typed.password = inputLine(b, {.upperCase = true,
                                     .inputMode = InputMode::masked,
                                     .maxLength = b.config.userFieldDefs[8].maxLength})
                           .text;
    }
    if (passwordMatches(b.user.currentRecord[userField::password], typed.password)) return;
    printText(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Incorrect!" + lineEnd);
    // A password typed with the name is tried once; from here on the prompt asks for it.
    typed.passwordGiven = false;
    ++attempts;
  }
}

// Returns once the caller is known: by name and password, or as a new user whose application was taken.
void namePrompt(Board& b) {
  // Counts names refused for their length. Coming back from the application offer sets it to zero,
  // so only refusals in a row reach the limit.
  int attempts = 0;
  for (;;) {
    if (attempts == attemptLimit) throw HangUp{};
    TypedName typed = askName(b);
    // "NEW" followed by a semicolon is looked up as an ordinary name.
    if (typed.name == "NEW" && !typed.passwordGiven) {
      if (applicationOffer(b, "") == Application::taken) return;
      attempts = 0;
      continue;
    }
    b.user.currentUserName = typed.name;
    if (nameLengthRefused(b, typed.name)) {
      ++attempts;
      continue;
    }
    if (!typed.passwordGiven) printText(b, colour(b, Colour::brightMagenta) + "Searching...");
    int number = findUserByName(b, typed.name);
    std::optional<UserRecord> record;
    // findUserByName gives 0 when it finds no match or cannot read the index; record then stays
    // empty and the caller is offered an application.
    if (number != 0) record = readUserRecord(b, number);
    // The index lags behind the user file: a key may still point at a deleted account.
    if (!record || isDeletedUserRecord(*record)) {
      printLine(b, colour(b, Colour::brightRed) + "Userfile not found.");
      if (applicationOffer(b, typed.proposed) == Application::taken) return;
      attempts = 0;
      continue;
    }
    // rewriteUserRecord writes the record back under this number at hang-up.
    b.user.currentRecordNumber = number;
    takeCurrentUserRecord(b.user, *record);
    const std::string& access = b.user.currentRecord[userField::messageAccess];
    if (access.find(static_cast<char>(Privilege::pendingValidation)) != std::string::npos) refusePending(b);
    // Sets minutesUsedToday from the record just taken, so it has to follow takeCurrentUserRecord,
    // and it comes before the time limit is checked.
    takeMinutesUsedToday(b);
    // The record's own access only; completeLogon adds the configured defaults after the password.
    b.user.effectiveMessageAccess = b.user.currentRecord[userField::messageAccess];
    checkTimeLimit(b);
    if (b.time.timeExpired) throw HangUp{};
    if (!typed.passwordGiven) {
      eraseSearching(b);
      // The password loop gets its full three tries here. With a password typed after the name,
      // "Searching..." was not printed and the earlier count carries over.
      attempts = 0;
    }
    passwordPrompt(b, attempts, typed);
    return;
  }
}

void greet(Board& b) {
  flushInput(b);
  clearScreen(b);
  b.display.autoPause = 0;
  showTextFile(b, "ID" + b.out.ansiSuffix);
  // Switched off only for the greeting screen; the prompts and texts after it run with it on.
  b.display.autoPause = 1;
}

}  // namespace

void logon(Board& b, void (*checkMail)(Board&)) {
  greet(b);
  namePrompt(b);
  completeLogon(b, checkMail);
}

}  // namespace orva
