/*
 * Finishes a logon once the caller's record is in b.user.currentRecord. completeLogon builds the
 * access strings and raises the call count, shows the welcome, adds the call to the board's
 * statistics, offers the statistics page, runs the mail check it was handed and ends with the
 * bulletin. Later steps read what earlier ones set, so the order matters.
 */
#include "board/board.h"
#include "board/date_number.h"
#include "records/numeric_value.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/status_log.h"
#include "terminal/text_display.h"
#include "users/logon.h"
#include "users/statistics.h"

namespace orva {
namespace {

void countLogon(Board& b) {
  StatusState& s = b.stats;
  s.countOne(statusLine::totalLogons);
  s.countOne(statusLine::callsToday);
  s.statusLines[statusLine::totalLogons] = std::to_string(s.statusCounts[statusLine::totalLogons]);
  saveStatusLog(b);
}

void offerStatistics(Board& b) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Display User and System Stats" +
                   b.out.yesDefaultTail);
  // No and abort both skip the page; the logon goes on either way.
  if (askYesNo(b, Answer::yes) != Answer::yes) return;
  showStatistics(b);
  // The page stays on the screen until the caller goes on.
  b.display.pageLineCount = b.display.pageLength;
  pagePause(b);
}

// The bulletin's first line carries its date at characters 26 to 33 (the sysop's write-file header).
void showOpeningBulletin(Board& b) {
  std::vector<std::string> lines;
  bool found = false;
  guarded(b, [&] {
    found = b.files().exists("OB");
    if (found) lines = b.files().readLines("OB");
  });
  if (!found) {
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "OB" + " not found.");
    return;
  }
  std::string firstLine = lines.empty() ? std::string() : lines.front();
  // substr(25, 8) takes characters 26 to 33. A shorter line gives an empty text instead, because
  // substr throws when its start lies past the end.
  int bulletinDate = wholeValue(dateToNumber(firstLine.size() > 25 ? firstLine.substr(25, 8) : std::string()));
  // The record still holds the previous call's date here; rewriteUserRecord puts today's date in
  // at hang-up.
  int previousCall = wholeValue(dateToNumber(b.user.currentRecord[userField::lastCallDate]));
  // The count was already raised by completeLogon, so "1" means a first call.
  if (bulletinDate >= previousCall || b.user.currentRecord[userField::callCount] == "1") {
    printText(b, std::string(doubleLineEnd) + std::string(8, ' ') + colour(b, Colour::brightCyan) + "Opening Bulletin");
    showAbortHint(b);
    showTextFile(b, "OB");
  }
}

}  // namespace

void completeLogon(Board& b, void (*checkMail)(Board&)) {
  CurrentUser& u = b.user;
  // While this flag is set, recordCall skips callers other than the sysop.
  u.logonInProgress = false;
  u.currentUserName = u.currentRecord[userField::userName];
  u.effectiveMessageAccess = u.currentRecord[userField::messageAccess] + b.config.defaultMessageAccess;
  u.effectiveTransferAccess = u.currentRecord[userField::transferAccess] + b.config.defaultTransferAccess;
  u.currentRecord[userField::callCount] = countPlus(u.currentRecord[userField::callCount], 1);
  applyLongCallLimit(b);
  drawStatusLine(b);
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + b.config.boardName() + " Welcomes " +
                   u.currentUserName + "!");
  // Counted before the page is offered, so that its figures include this call.
  countLogon(b);
  offerStatistics(b);
  checkMail(b);
  showOpeningBulletin(b);
}

}  // namespace orva
