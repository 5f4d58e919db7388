/*
 * Ends a call in two stages. logoffCommand and finishLogoff talk to the caller and leave through
 * endCall, which throws HangUp. The accounting comes later, when hangUp calls recordCall, so a
 * call that ends by a bare HangUp is accounted for by the same path. recordCall writes the caller
 * log first, and that step refreshes the clock values which the user record and the statistics
 * then use.
 */
#include "users/logoff.h"

#include <algorithm>

#include "board/board.h"
#include "records/caller_log.h"
#include "records/numeric_value.h"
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

constexpr const char* callerLog = "CALLER.LOG";

bool isSysop(const Board& b) { return b.user.currentUserName == sysopName; }

// The sysop's calls pass at once. Others need a name within the length limits of user field 1, a
// completed logon and a record number, so a call dropped at the name or password prompt leaves no
// trace in the log or statistics.
bool callIsRecorded(const Board& b) {
  if (isSysop(b)) return true;
  const FieldDef& def = b.config.userFieldDefs[1];
  int length = static_cast<int>(b.user.currentUserName.size());
  return length >= def.minLength && length <= def.maxLength && !b.user.logonInProgress &&
         b.user.currentRecordNumber != 0;
}

void writeCallerLog(Board& b) {
  printLocal(b, colour(b, Colour::brightYellow) + "Updating Caller Log... ");
  // These two calls set nowText, todayText and elapsedSeconds for the log line and also for
  // rewriteUserRecord and updateStatistics, which do not refresh them.
  updateDateTime(b);
  updateElapsed(b);
  const CurrentUser& u = b.user;
  std::string line = formatCallerLogLine({u.currentUserName, u.currentRecord[userField::city],
                                          u.currentRecord[userField::state], u.logonTime, b.time.nowText,
                                          b.time.todayText, b.config.portSpeed(), b.time.elapsedSeconds / 60});
  guarded(b, [&] {
    std::vector<std::string> old;
    // Without a log file the old lines stay empty and the new line starts the log.
    if (b.files().exists(callerLog)) old = b.files().readLines(callerLog);
    b.files().writeAll(callerLog, rewriteCallerLog(line, old, b.callerLogLimit + 1));
  });
  printLocal(b, lineEnd);
}

void rewriteUserRecord(Board& b) {
  // Points into the live current record, so the changes below are part of what currentUserRecord
  // copies for the write.
  std::string* record = b.user.currentRecord;
  record[userField::lastCallDate] = b.time.todayText;
  // Halted time is not charged to the user: 600 seconds elapsed with 150 halted leave 450, which
  // adds 7 whole minutes. The log and the board's statistics use the full elapsed time.
  int countedSeconds = b.time.elapsedSeconds - b.time.haltedSeconds;
  record[userField::minutesToday] = countPlus(record[userField::minutesToday], std::max(countedSeconds, 0) / 60);
  printLocal(b, std::string(lineEnd) + colour(b, Colour::brightBlue) + "Updating " + b.user.currentUserName +
                    "'s user file... ");
  writeUserRecord(b, b.user.currentRecordNumber, currentUserRecord(b.user));
  printLocal(b, lineEnd);
}

void updateStatistics(Board& b) {
  printLocal(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + "Updating System Statistic's Log... ");
  int minutes = b.time.elapsedSeconds / 60;
  StatusState& s = b.stats;
  s.statusLines[statusLine::lastLogoffTime] = b.time.nowText;
  s.statusLines[statusLine::lastCallMinutes] = std::to_string(minutes);
  s.statusLines[statusLine::lastCaller] = b.user.currentUserName;
  // Today's minutes cannot exceed the minutes the day has had.
  int sinceMidnight = static_cast<int>(b.clock().secondsSinceMidnight() / 60);
  std::int32_t& minutesToday = s.statusCounts[statusLine::minutesToday];
  // At 01:00, 50 minutes so far plus a 20-minute call make 70, which is cut to 60.
  minutesToday = std::min(cappedSum(minutesToday, minutes), sinceMidnight);
  saveStatusLog(b);
  printLocal(b, doubleLineEnd);
}

}  // namespace

void logoffCommand(Board& b, void (*leaveComments)(Board&)) {
  if (!isSysop(b)) {
    printText(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Log off - " + colour(b, Colour::brightCyan) +
                     "Leave the System Operator Comments " + colour(b, Colour::brightYellow) + "(N/y/abort)? ");
    const Answer answer = askYesNo(b, Answer::no);
    if (answer == Answer::abort) return;
    if (answer == Answer::yes) leaveComments(b);
  }
  finishLogoff(b);
}

void finishLogoff(Board& b) {
  b.display.autoPause = 0;
  showTextFile(b, "CB");
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Logged in : " + b.user.logonTime);
  // Refreshed again because the goodbye screen took time; the logoff time and the time used are
  // printed from these values.
  updateDateTime(b);
  printLine(b, colour(b, Colour::brightCyan) + "Logged out: " + b.time.nowText);
  updateElapsed(b);
  // 754 seconds print as 12 mins 34 secs.
  int seconds = b.time.elapsedSeconds;
  printLine(b, colour(b, Colour::brightWhite) + "Time used :" + numberText(seconds / 60) + " mins" +
                   numberText(seconds % 60) + " secs.");
  endCall(b);
}

void recordCall(Board& b) {
  if (!callIsRecorded(b)) return;
  writeCallerLog(b);
  // A caller still awaiting validation appears in the caller log, but changes neither the user
  // file nor the statistics.
  if (b.user.hasPrivilege(Privilege::pendingValidation)) return;
  if (!isSysop(b)) rewriteUserRecord(b);
  updateStatistics(b);
}

}  // namespace orva
