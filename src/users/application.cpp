/*
 * Takes a new caller through the application: questions, a confirmation, a name check, then a
 * stored user record and a log entry. Answers are held by field number, the same number that picks
 * the field's definition and its place in the record. Wrong data or a refused name starts the
 * application over, while declining or leaving too many answers empty throws HangUp. At the end
 * the stored record is read back and becomes the caller's current one.
 */
#include "users/application.h"

#include <array>

#include "board/board.h"
#include "board/board_exits.h"
#include "records/letter_case.h"
#include "records/newuser_log.h"
#include "records/text_fields.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/status_log.h"
#include "terminal/text_display.h"
#include "users/hang_up.h"
#include "users/user_file.h"

namespace orva {
namespace {

// newRecord copies answer i into record field i, so the questions and the first eight record
// fields must keep the same order.
constexpr int answerCount = 8;
constexpr int emptyAnswerLimit = 3;

bool askYes(Board& b, const std::string& question) {
  printText(b, question + b.out.yesDefaultTail);
  // Any result other than Answer::yes counts as a no.
  return askYesNo(b, Answer::yes) == Answer::yes;
}

using Answers = std::array<std::string, answerCount + 1>;   // 1..8

LineOptions prepareAnswerInput(Board& b, int field, const std::string& proposedName) {
  LineOptions options{.forbiddenSet = ForbiddenSet::names,
                      .maxLength = b.config.userFieldDefs[static_cast<std::size_t>(field)].maxLength,
                      .capitaliseFirst = true};
  // Only the name question starts with text already typed in, and a proposed name holding a
  // semicolon is dropped, leaving the line empty.
  if (field == 1 && proposedName.find(';') == std::string::npos) options.pretyped = proposedName;
  if (field == 4) options.upperCase = true;
  if (field == 7) options.inputMode = InputMode::telephone;
  if (field == 8) options.inputMode = InputMode::masked;
  return options;
}

// One answer, asked until it is acceptable; empty answers count against the limit of the whole pass.
std::string askAnswer(Board& b, int field, const std::string& proposedName, int& emptyAnswers) {
  const FieldDef& def = b.config.userFieldDefs[static_cast<std::size_t>(field)];
  for (;;) {
    // Tested before each prompt, so the third empty answer hangs up without another question. Two
    // at field 1 and one at field 5 are enough. The counter rises by one between tests, so it
    // cannot step over the limit.
    if (emptyAnswers == emptyAnswerLimit) throw HangUp{};
    printText(b, colour(b, Colour::brightYellow) + def.label);
    // Spaces are normalised before the checks, so the empty test, the search for a blank and the
    // minimum length all judge the tidied text.
    std::string answer = normaliseSpaces(inputLine(b, prepareAnswerInput(b, field, proposedName)).text);
    if (answer.empty()) {
      ++emptyAnswers;
      continue;
    }
    // A name needs a blank between its parts. This retry and the one for a short answer leave the
    // count of empty answers alone, so neither leads to a hang-up.
    if (field == 1 && answer.find(' ') == std::string::npos) {
      printLine(b, colour(b, Colour::brightRed) + "Please Reenter your first AND last name.");
      continue;
    }
    if (static_cast<int>(answer.size()) < def.minLength) {
      printLine(b, b.out.lengthTooText + "short. (Minimum length =" + numberText(def.minLength));
      continue;
    }
    // Covers fields 1 to 3; field 4 gets its capitals from the input options instead.
    if (field <= 3) capitaliseWords(answer);
    return answer;
  }
}

Answers askQuestions(Board& b, const std::string& proposedName) {
  clearScreen(b);
  printLine(b, colour(b, Colour::brightGreen) + centred("Ye Olde ORVA Application"));
  printLine(b, centred("Please enter the following information: "));
  printLine(b, "");
  Answers answers;
  // Starts at 0 for each pass, so a caller who rejects the data and begins again has the full
  // limit once more.
  int emptyAnswers = 0;
  for (int field = 1; field <= answerCount; ++field) answers[field] = askAnswer(b, field, proposedName, emptyAnswers);
  return answers;
}

// The TRASH.CAN word equal to the first name or to the rest of the name, upper-cased; empty when none.
std::string disallowedWord(Board& b, const std::string& name) {
  // Stays empty when the file is missing or cannot be read, and then no name is refused on its
  // account.
  std::vector<std::string> words;
  guarded(b, [&] {
    if (b.files().exists("TRASH.CAN")) words = b.files().readLines("TRASH.CAN");
  });
  std::size_t blank = name.find(' ');
  std::string firstName = upperCased(name.substr(0, blank));
  // The split is at the first blank: "One Two Three" gives ONE and TWO THREE, so a listed THREE
  // does not match. Both sides are upper-cased, which makes the comparison ignore case.
  std::string lastName = blank == std::string::npos ? std::string() : upperCased(name.substr(blank + 1));
  for (const std::string& word : words) {
    std::string upper = upperCased(word);
    if (upper == firstName || upper == lastName) return upper;
  }
  return {};
}

bool nameAccepted(Board& b, const std::string& name) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightCyan) +
                   "Checking for duplicate and/or disallowed username... ");
  if (userNameTaken(b, name)) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Your name is already in our userfile.");
    return false;
  }
  if (std::string word = disallowedWord(b, name); !word.empty()) {
    printLine(b, std::string(doubleLineEnd) + colour(b, Colour::brightRed) +
                     "Unauthorized text detected in your name: " + word);
    return false;
  }
  printLine(b, std::string(doubleLineEnd) + colour(b, Colour::brightCyan) + "No duplicate username found.");
  return true;
}

UserRecord newRecord(Board& b, const Answers& answers) {
  UserRecord record;
  for (int i = 1; i <= answerCount; ++i) record.fields[static_cast<std::size_t>(i)] = answers[i];
  record.fields[userField::messageAccess] = b.config.defaultMessageAccess;
  record.fields[userField::transferAccess] = b.config.defaultTransferAccess;
  // The questions may have run past midnight, so the date is refreshed before it goes into the
  // record.
  updateDateTime(b);
  record.fields[userField::lastCallDate] = b.time.todayText;
  // Record fields are text, so these start as "0" rather than as empty strings.
  for (int i = userField::callCount; i <= userTextLines; ++i) record.fields[static_cast<std::size_t>(i)] = "0";
  return record;
}

void logNewUser(Board& b, const UserRecord& record) {
  printText(b, "Updating the system NEW USER log... ");
  b.stats.countOne(statusLine::newUsersToday);
  // Saved at once, so the new count does not wait for a later save.
  saveStatusLog(b);
  updateDateTime(b);
  std::string line = formatNewUserLogLine({record.fields[userField::userName], record.fields[userField::city],
                                           record.fields[userField::state], b.time.todayText, b.time.nowText});
  // Appended at the end, unlike the transfer logs, where new lines go to the head.
  guarded(b, [&] { b.files().append("NEWUSER.LOG", line); });
}

}  // namespace

Application applicationOffer(Board& b, const std::string& proposedName) {
  if (!askYes(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Apply for System Usership")) {
    if (askYes(b, std::string(lineEnd) + colour(b, Colour::brightWhite) + "Try to log on again")) return Application::tryAgain;
    // Control must not come back from this call, or a caller who has just declined would go on
    // into the application below.
    endCall(b);
  }
  showTextFile(b, "NULOM");
  application(b, proposedName);
  return Application::taken;
}

// Returns only when a record has been stored and taken as the current one. Each continue goes back
// to the opening question, and the next pass asks for all the answers anew.
void application(Board& b, const std::string& proposedName) {
  for (;;) {
    if (!askYes(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Apply for System Usership"))
      throw HangUp{};
    Answers answers = askQuestions(b, proposedName);
    if (!askYes(b, std::string(lineEnd) + colour(b, Colour::brightYellow) + "Is the above data correct")) continue;
    if (!nameAccepted(b, answers[1])) continue;
    // Fetched after the questions and the name check, so the time spent typing cannot make the
    // number out of date.
    int number = nextUserRecordNumber(b);
    b.user.currentRecordNumber = number;
    printText(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Adding you into the system userfiles... ");
    UserRecord record = newRecord(b, answers);
    // Asked before the record is written: a board stopped between the two must still find the name.
    requestUserFileSort(b);
    // A failed write starts over before logNewUser, so nobody is counted or logged without a
    // record.
    if (!writeUserRecord(b, number, record)) continue;
    printLine(b, "");
    printLine(b, "");
    logNewUser(b, record);
    // With a default access of "0" the caller's record is already stored and logged, but the call
    // ends here, after ten seconds to read the message.
    if (b.config.defaultMessageAccess == "0") {
      printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Your System validation is now pending.");
      printLine(b, std::string(lineEnd) + colour(b, Colour::brightWhite) + "Please try back after 24 hours.");
      b.clock().sleep(10);
      throw HangUp{};
    }
    if (!askYes(b, std::string(doubleLineEnd) + colour(b, Colour::brightGreen) + "Are you ready to log on"))
      throw HangUp{};
    // The caller goes on with what the file holds rather than with the copy built above, and a
    // record that cannot be read back ends the call.
    std::optional<UserRecord> stored = readUserRecord(b, number);
    if (!stored) throw HangUp{};
    takeCurrentUserRecord(b.user, *stored);
    return;
  }
}

}  // namespace orva
