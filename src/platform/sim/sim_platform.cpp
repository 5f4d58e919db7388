#include "platform/sim/sim_platform.h"
#include <algorithm>

namespace orva {

namespace {
// A wait of nothing still lets a little time pass, as it does on a real machine, so that a loop
// waiting for a deadline it computes as "now" cannot stand still.
constexpr double shortestWait = 0.001;
}  // namespace

SimPlatform::SimPlatform(std::string boardDirectory, DateTime start)
    : directory_(std::move(boardDirectory)), clock_(start), files_(directory_) {}

Line& SimPlatform::line(int comPort) {
  lastComPort_ = comPort;
  if (comPort <= 0) return nullLine_;
  return line_;
}

bool SimPlatform::inputWaiting() const { return console_.keyWaiting() || line_.bytesWaiting() > 0; }

void SimPlatform::waitForInput(double maxSeconds) {
  clock_.runDueEvents();
  if (inputWaiting()) return;
  if (script_.poll()) return;
  const double target = clock_.elapsed() + std::max(maxSeconds, shortestWait);
  clock_.advanceTo(std::min(target, clock_.nextEventAt()));
}

void SimPlatform::passStarting() {
  ++passesStarted_;
  if (passesStarted_ > passesToRun_) {
    throw SimStop{SimStop::Reason::passesDone, "pass " + std::to_string(passesStarted_) + " started"};
  }
}

}  // namespace orva
