#pragma once
#include <string>

namespace orva {

// Thrown by the simulated platform to end a test run. It derives from nothing, so no handler in the
// board can take it for one of its own exits or errors; it always reaches the test.
struct SimStop {
  enum class Reason {
    passesDone,   // the configured number of passes has run: the normal end of a scripted call
    timeLimit,    // virtual time passed the safety limit: the board waited for something that never came
    spinning,     // the board polled on and on without ever waiting, so virtual time could not move
  };
  Reason reason;
  std::string detail;
};

const char* reasonName(SimStop::Reason reason);

}  // namespace orva
