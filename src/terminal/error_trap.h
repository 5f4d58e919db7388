#pragma once
#include <functional>
#include <string>

namespace orva {
struct Board;

// The one error trap: stores the number in lastError and acts on it. Returns for the numbers the
// board continues after; throws MainMenuRecovery for 11 and 52; logs to ERROR.LOG and throws
// RestartBoard for every other number. The reason (what failed, in the system's words) goes to the
// sysop where the number alone would not do: a full disk.
void errorTrap(Board& b, int number, const std::string& reason = {});

// Runs a file or device step under the trap: a DosError it throws goes to errorTrap. Returns true
// when the step succeeded. (Error 55 retries the step, as the trap says.)
bool guarded(Board& b, const std::function<void()>& step);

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
// failure the board goes on after adds what failed, in the system's words, at the end.
std::string errorLogLine(int number, const std::string& time, const std::string& date, const std::string& userName,
                         const std::string& reason = {});
// Appends that line for the current user at the current time; a log that cannot be written is let be.
void logError(Board& b, int number, const std::string& reason = {});

}  // namespace orva
