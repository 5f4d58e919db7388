#pragma once
#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace orva {

// Standard error as the board's log: a line each, "orvanet: " in front. While the board draws its
// screen on the terminal standard error goes to, the lines wait until the terminal is given back,
// as they would land in the middle of the screen (the last hundred of them). A line said again within `quiet` of the last time
// is left out: a device that stays away is named once a minute, not at every pass.
class ErrorLog {
 public:
  explicit ErrorLog(int fd, std::chrono::milliseconds quiet = std::chrono::minutes(1)) : fd_(fd), quiet_(quiet) {}
  ~ErrorLog();   // what was held back
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  void holdBack() { holding_ = true; }
  void write(std::string_view line);

 private:
  using Time = std::chrono::steady_clock::time_point;
  int fd_;
  std::chrono::milliseconds quiet_;
  bool holding_ = false;
  std::deque<std::string> held_;
  std::map<std::string, Time, std::less<>> lastSaid_;
};

}  // namespace orva
