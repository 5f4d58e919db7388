#pragma once
// A board run in-process on the local keyboard: scripted keys ("when this text has been shown, type
// that"), a virtual clock that jumps whenever the board waits, and a copy of the starter board in a
// scratch directory. The run stops at the start of a chosen pass.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "startup/start_board.h"

namespace orva::testing {

struct RunStopped {};

class ScriptedConsole : public Console {
 public:
  // Keys are released only while the board waits for input, so that a flush before a prompt does not
  // swallow the answer to it.
  int readKey() override {
    if (pending_.empty()) return -1;
    int key = static_cast<unsigned char>(pending_.front());
    pending_.erase(0, 1);
    return key;
  }
  void write(std::string_view bytes) override {
    transcript_ += bytes;
    grid_.feed(bytes);
  }
  void beep() override {}
  ScreenGrid& screen() override { return grid_; }

  void when(std::string text, std::string keys) { steps_.push_back({std::move(text), std::move(keys)}); }
  bool keyWaiting() {
    takeDueStep();
    return !pending_.empty();
  }
  bool scriptDone() const { return steps_.empty() && pending_.empty(); }
  const std::string& transcript() const { return transcript_; }
  // The end of the transcript without the status line and clock redraws.
  std::string tail() const {
    std::string text;
    for (std::size_t at = 0; at < transcript_.size();) {
      if (transcript_.compare(at, 8, "\x1b[s\x1b[1;") == 0) {
        std::size_t end = transcript_.find("\x1b[u", at);
        if (end != std::string::npos) {
          at = end + 3;
          continue;
        }
      }
      text += transcript_[at++];
    }
    return text.substr(text.size() - std::min<std::size_t>(text.size(), 1500));
  }

 private:
  struct Step {
    std::string when, keys;
  };
  void takeDueStep() {
    if (!pending_.empty() || steps_.empty()) return;
    std::size_t at = transcript_.find(steps_.front().when, seen_);
    if (at == std::string::npos) return;
    seen_ = at + steps_.front().when.size();
    pending_ = steps_.front().keys;
    steps_.pop_front();
  }
  ScreenGrid grid_;
  std::string transcript_, pending_;
  std::deque<Step> steps_;
  std::size_t seen_ = 0;
};

class VirtualClock : public Clock {
 public:
  void set(int year, int month, int day, int hour, int minute, double second) {
    using namespace std::chrono;
    days_ = sys_days{std::chrono::year{year} / month / day}.time_since_epoch().count();
    seconds_ = hour * 3600 + minute * 60 + second;
  }
  double secondsSinceMidnight() override { return seconds_; }
  DateTime now() override {
    using namespace std::chrono;
    year_month_day date{sys_days{std::chrono::days{days_}}};
    int whole = static_cast<int>(std::floor(seconds_));
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), whole / 3600, whole / 60 % 60, whole % 60};
  }
  void sleep(double seconds) override { advance(seconds); }
  void advance(double seconds) {
    seconds_ += seconds;
    while (seconds_ >= 86400) {
      seconds_ -= 86400;
      ++days_;
    }
  }

 private:
  long days_ = 0;
  double seconds_ = 0;
};

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class LocalBoard : public Platform {
 public:
  LocalBoard()
      : dir_(std::filesystem::temp_directory_path() /
             ("orva-users-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              std::to_string(reinterpret_cast<std::uintptr_t>(this)))),
        files_((std::filesystem::remove_all(dir_), copyStarterBoard(dir_))) {
    clock_.set(2026, 12, 22, 10, 0, 0);
  }
  ~LocalBoard() override { std::filesystem::remove_all(dir_); }

  Console& console() override { return console_; }
  Clock& clock() override { return clock_; }
  Files& files() override { return files_; }
  Shell& shell() override { return shell_; }
  Line& line(int) override { return line_; }
  void waitForInput(double maxSeconds) override {
    if (!console_.keyWaiting()) clock_.advance(maxSeconds);
  }
  void passStarting() override {
    if (passes_++ == stopAtPass_) throw RunStopped{};
  }

  // Runs passes until the given number of passes have ended (a restart after each call).
  void run(int passes, const std::string& commandLine = "L") {
    passes_ = 0;
    stopAtPass_ = passes;
    try {
      runBoard(*this, commandLine);
    } catch (const RunStopped&) {
    }
  }

  void when(std::string text, std::string keys) { console_.when(std::move(text), std::move(keys)); }
  const std::string& transcript() const { return console_.transcript(); }
  std::string tail() const { return console_.tail(); }
  bool scriptDone() const { return console_.scriptDone(); }
  VirtualClock& virtualClock() { return clock_; }
  std::filesystem::path path(const std::string& name) const { return dir_ / name; }
  std::string file(const std::string& name) const { return readFile(dir_ / name); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  void put(const std::string& name, const std::string& bytes) { writeFile(dir_ / name, bytes); }
  // Whether the board showed the text; a failure reports only the end of the transcript.
  ::testing::AssertionResult showed(const std::string& text) const {
    if (transcript().find(text) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not shown: \"" << text << "\"; the screen ended with:\n" << tail();
  }

 private:
  static std::string copyStarterBoard(const std::filesystem::path& dir) {
    std::filesystem::copy(std::filesystem::path(ORVANET_SOURCE_DIR) / "starter-board", dir,
                          std::filesystem::copy_options::recursive);
    return dir.string();
  }

  std::filesystem::path dir_;
  Files files_;
  ScriptedConsole console_;
  VirtualClock clock_;
  Shell shell_;
  NullLine line_;
  int passes_ = 0, stopAtPass_ = 1;
};

}  // namespace orva::testing
