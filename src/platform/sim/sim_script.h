#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace orva {
class SimConsole;
class SimLine;

enum class SimSide { caller, local };

// The "when you have seen this text, do that" steps of a scripted call, in order. Each step waits
// for its text on its side (what the caller received, or the local screen, both with ANSI sequences
// taken out) printed after the text the step before it matched. Steps run when the board waits for
// input (SimPlatform::waitForInput), as a caller answers a prompt once the board is listening, and
// with SimPlatform::answerInstantly also right after each write of the board.
class SimScript {
 public:
  SimScript(SimConsole& console, SimLine& line) : console_(console), line_(line) {}

  void whenSeen(SimSide side, std::string text, std::function<void()> action);
  // Runs every step whose text has appeared, in order; true when any ran.
  bool poll();

  std::size_t stepsLeft() const { return steps_.size(); }
  // "caller: Please enter your name: " for the steps that never ran, for failure messages.
  std::vector<std::string> pendingSteps() const;

 private:
  struct Step {
    SimSide side;
    std::string text;
    std::function<void()> action;
    std::size_t scannedTo = 0;   // how far the transcript has been searched in vain
  };
  const std::string& seen(SimSide side) const;

  SimConsole& console_;
  SimLine& line_;
  std::deque<Step> steps_;
  std::size_t from_[2] = {0, 0};   // per side: where the next step's search begins
};

}  // namespace orva
