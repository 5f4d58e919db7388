#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace orva {
struct Board;

// The one error trap: stores the number in lastError and acts on it. Returns for the numbers the
// board continues after; throws MainMenuRecovery for 11 and 52; logs to ERROR.LOG and throws
// RestartBoard for every other number. The cause (what failed, in the system's words) goes with a
// fatal error to the platform's error log, and to the sysop where the number alone would not do: a
// full disk.
void errorTrap(Board& b, int number, std::string_view cause = {});

// Runs a file or device step under the trap: a DosError it throws goes to errorTrap. Returns true
// when the step succeeded. (Error 55 retries the step, as the trap says.)
bool guarded(Board& b, const std::function<void()>& step);

// Creates a file whole, replacing any of that name. A file that cannot be created goes to the error
// trap, and the write into it after it too, as a write to a file that never opened (error 52: back to
// the main menu, or fatal outside it). False if the trap lets the board go on.
bool createWholeFile(Board& b, const std::string& path, const std::string& bytes);

// Held by the main menu loop while it runs, so that errors 11 and 52 go back to it; with no main
// menu to go back to (before a logon, during the hang-up) they are fatal like any other number.
class MainMenuScope {
 public:
  explicit MainMenuScope(Board& b);
  ~MainMenuScope();
  MainMenuScope(const MainMenuScope&) = delete;
  MainMenuScope& operator=(const MainMenuScope&) = delete;

 private:
  Board& b_;
  bool outer_;
};

// ERROR.LOG's line for a fatal error: time HH:MM:SS, date MM-DD-YYYY; "ORVA" stands for no user. A
// failure the board goes on after (a line it cannot open, a program it cannot start) adds what
// failed, in the system's words, at the end.
std::string errorLogLine(int number, const std::string& time, const std::string& date, const std::string& userName,
                         std::string_view reason = {});
// Appends that line for the current user at the current time; a log that cannot be written is let be.
void logError(Board& b, int number, std::string_view reason = {});
// ERROR.LOG's line for a damaged file the board put right by itself: what was done, then time, date
// and user as in the line of an error, so that the sysop learns of it where errors are told.
std::string repairLogLine(const std::string& repair, const std::string& time, const std::string& date,
                          const std::string& userName);
// The repair's line appended to ERROR.LOG (a log that cannot be written keeps the repair done) and
// the repair on the local screen.
void logRepair(Board& b, const std::string& repair);

}  // namespace orva
