#include "platform/sim/sim_console.h"
#include "platform/sim/sim_line.h"
#include "platform/sim/sim_script.h"

namespace orva {

void SimScript::whenSeen(SimSide side, std::string text, std::function<void()> action) {
  steps_.push_back({side, std::move(text), std::move(action)});
}

const std::string& SimScript::seen(SimSide side) const {
  return side == SimSide::caller ? line_.callerPlainText() : console_.plainText();
}

bool SimScript::poll() {
  bool ran = false;
  while (!steps_.empty()) {
    Step& step = steps_.front();
    const std::string& transcript = seen(step.side);
    const int side = static_cast<int>(step.side);
    std::size_t from = from_[side];
    // No need to search again what was searched before, but a match may straddle its end.
    if (step.scannedTo >= step.text.size() && step.scannedTo - step.text.size() + 1 > from) {
      from = step.scannedTo - step.text.size() + 1;
    }
    const std::size_t at = transcript.find(step.text, from);
    if (at == std::string::npos) {
      step.scannedTo = transcript.size();
      break;
    }
    // The next step looks after this match on this side, and at what is new on the other.
    from_[side] = at + step.text.size();
    const int other = 1 - side;
    from_[other] = seen(static_cast<SimSide>(other)).size();
    const std::function<void()> action = std::move(step.action);
    steps_.pop_front();
    action();
    ran = true;
  }
  return ran;
}

std::vector<std::string> SimScript::pendingSteps() const {
  std::vector<std::string> pending;
  for (const Step& step : steps_) pending.push_back((step.side == SimSide::caller ? "caller: " : "local: ") + step.text);
  return pending;
}

}  // namespace orva
