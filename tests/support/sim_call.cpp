/*
 * Turns a chain of scripted steps and actions into events on the simulated platform and runs a
 * board against them. The chained calls only collect steps; arm() registers them with the output
 * script or the clock just before the runner starts. The outcome is stored first and then judged,
 * so it can still be read after run() has thrown.
 */
#include "support/sim_call.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include "startup/start_board.h"

namespace orva {

SimCall::SimCall(const std::string& boardTemplate) : platform_(directory_.path()) {
  if (!boardTemplate.empty()) directory_.copyFrom(boardTemplate);
}

SimCall& SimCall::commandLine(std::string text) {
  commandLine_ = std::move(text);
  return *this;
}

SimCall& SimCall::local() { return commandLine("L"); }

SimCall& SimCall::startAt(const std::string& dateTime) {
  platform_.simClock().setStart(parseDateTime(dateTime));
  return *this;
}

SimCall& SimCall::passes(int count) {
  platform_.setPassesToRun(count);
  return *this;
}

SimCall& SimCall::timeLimit(double virtualSeconds) {
  platform_.simClock().setLimit(virtualSeconds);
  return *this;
}

SimCall& SimCall::modemReply(std::optional<std::string> resultText) {
  line().setReply(std::move(resultText));
  return *this;
}

SimCall& SimCall::modemReplyFor(const std::string& commandPrefix, std::optional<std::string> resultText) {
  line().setReplyFor(commandPrefix, std::move(resultText));
  return *this;
}

SimCall& SimCall::answerDelay(double seconds) {
  line().setAnswerDelay(seconds);
  return *this;
}

SimCall& SimCall::doorInput(std::string bytes) {
  // Both lines get the bytes; the copy has to be made before the move, which leaves the string
  // without a dependable value.
  platform_.nullLine().setAttachedInput(bytes);
  line().setAttachedInput(std::move(bytes));
  return *this;
}

SimCall& SimCall::answerInstantly() {
  platform_.answerInstantly();
  return *this;
}

void SimCall::writeFile(const std::string& name, const std::string& bytes) {
  Files files(directory_.path());
  // A name such as TEXT\NEWS may lie in a directory that does not exist yet, and writing the file
  // needs it.
  std::filesystem::create_directories(std::filesystem::path(files.hostPath(name)).parent_path());
  files.writeAll(name, bytes);
}

SimCall& SimCall::when(std::string callerText) {
  pause_ = 0;
  steps_.push_back({Step::Kind::seenCaller, std::move(callerText), 0, {}});
  return *this;
}

SimCall& SimCall::whenLocal(std::string screenText) {
  pause_ = 0;
  steps_.push_back({Step::Kind::seenLocal, std::move(screenText), 0, {}});
  return *this;
}

SimCall& SimCall::at(const std::string& time) {
  pause_ = 0;
  // The text is kept unparsed until arm(), so startAt() may come later in the chain, and a bad
  // time is reported by run() and not here.
  steps_.push_back({Step::Kind::time, time, 0, {}});
  return *this;
}

SimCall& SimCall::after(double seconds) {
  pause_ = 0;
  // An empty text marks a relative time for timeOf().
  steps_.push_back({Step::Kind::time, "", seconds, {}});
  return *this;
}

SimCall& SimCall::add(Action action) {
  if (steps_.empty()) steps_.push_back({Step::Kind::start, "", 0, {}});
  // pause_ is not reset after an action, so delays add up within a step: pause(200), type,
  // pause(100), type gives actions at 200 and 300 seconds after the step fires. The next step
  // starts from 0 again.
  steps_.back().actions.emplace_back(pause_, std::move(action));
  return *this;
}

SimCall& SimCall::pause(double seconds) {
  if (steps_.empty()) steps_.push_back({Step::Kind::start, "", 0, {}});
  pause_ += seconds;
  return *this;
}

SimCall& SimCall::connect(std::string connectText) {
  // The elapsed time is read when the action runs, so the caller starts ringing at that moment and
  // not when the script was written.
  return add([connectText](SimPlatform& p, SimSide) { p.simLine().addCaller(connectText, p.simClock().elapsed()); });
}

SimCall& SimCall::type(std::string bytes) {
  return add([bytes](SimPlatform& p, SimSide side) {
    if (side == SimSide::local) p.simConsole().press(bytes);
    else p.simLine().callerTypes(bytes);
  });
}

SimCall& SimCall::typeLocal(std::string keyBytes) {
  return add([keyBytes](SimPlatform& p, SimSide) { p.simConsole().press(keyBytes); });
}

SimCall& SimCall::key(char keyByte) { return typeLocal(std::string(1, keyByte)); }

// The overload is chosen by type: a char such as 'a' is an ordinary key, while an int is sent as
// an extended scan code.
SimCall& SimCall::key(int scanCode) {
  return add([scanCode](SimPlatform& p, SimSide) { p.simConsole().pressExtended(scanCode); });
}

SimCall& SimCall::dropCarrier() {
  return add([](SimPlatform& p, SimSide) { p.simLine().dropCarrier(); });
}

SimCall& SimCall::then(std::function<void(SimPlatform&)> action) {
  return add([action](SimPlatform& p, SimSide) { action(p); });
}

SimSide SimCall::sideOf(const Step& step) const {
  // Any l or L in the command line makes the session local, and then when() steps watch the screen
  // too. This is decided in arm(), so local() may follow the steps.
  const bool localSession = commandLine_.find_first_of("lL") != std::string::npos;
  return step.kind == Step::Kind::seenLocal || localSession ? SimSide::local : SimSide::caller;
}

double SimCall::timeOf(const Step& step) const {
  if (step.text.empty()) return step.afterSeconds;
  int hour = 0, minute = 0, second = 0, used = 0;
  // %n gives the number of characters read, so only a text that is entirely a time of day passes.
  // "10:05:00" has 8 of 8 and, from a 10:00:00 start, gives 300 seconds; a full date fails at its
  // first colon and is parsed below.
  if (std::sscanf(step.text.c_str(), "%2d:%2d:%2d%n", &hour, &minute, &second, &used) == 3 &&
      static_cast<std::size_t>(used) == step.text.size()) {
    return platform_.simClock().elapsedAtTimeOfDay(hour, minute, second);
  }
  const double at = platform_.simClock().elapsedAt(parseDateTime(step.text));
  if (at < 0) throw std::invalid_argument("a scripted time before the start: " + step.text);
  return at;
}

void SimCall::arm() {
  // Steps are registered once, so the whole script must be written before the first run.
  if (armed_) return;
  armed_ = true;
  for (Step& step : steps_) {
    const SimSide side = sideOf(step);
    // The actions are moved into the closure because steps_ is cleared below while the events are
    // still waiting. It also holds this, so the SimCall must outlive them.
    auto run = [this, actions = std::move(step.actions), side] {
      for (const auto& [pause, action] : actions) {
        if (pause <= 0) action(platform_, side);
        // Captured by a named copy: clang 14 (the fuzz build's) cannot capture a structured binding.
        else platform_.simClock().scheduleIn(pause, [this, act = action, side] { act(platform_, side); });
      }
    };
    switch (step.kind) {
      case Step::Kind::start: run(); break;
      case Step::Kind::seenCaller:
      case Step::Kind::seenLocal: platform_.script().whenSeen(side, step.text, run); break;
      case Step::Kind::time: platform_.simClock().schedule(timeOf(step), run); break;
    }
  }
  steps_.clear();
}

SimOutcome SimCall::run() { return run(runBoard); }

SimOutcome SimCall::run(const BoardRunner& runner) {
  arm();
  try {
    outcome_.exitStatus = runner(platform_, commandLine_);
  } catch (const SimStop& stop) {
    outcome_.stop = stop.reason;
    outcome_.detail = stop.detail;
  }
  outcome_.passes = platform_.passesStarted();
  // Reaching the requested number of passes is the normal end of a run; any other stop becomes an
  // exception carrying the report.
  if (outcome_.stop && *outcome_.stop != SimStop::Reason::passesDone) throw std::runtime_error(failureReport());
  return outcome_;
}

std::string SimCall::failureReport() const {
  // Needs outcome_.stop to be set, which run() has checked before calling.
  std::string report = std::string("the simulated run stopped: ") + reasonName(*outcome_.stop) + " (" +
                       outcome_.detail + ")\n";
  for (const std::string& step : pendingSteps()) report += "  step never reached: " + step + "\n";
  const std::string& caller = callerPlainText();
  if (!caller.empty()) {
    // Only the last 400 characters are kept: of 1000, the text from position 600 on.
    report += "  last the caller saw: ..." + caller.substr(caller.size() > 400 ? caller.size() - 400 : 0) + "\n";
  }
  report += "  local screen:\n";
  const std::string screen = screenText();
  for (std::size_t at = 0; at < screen.size();) {
    // screenText() ends every row with a newline, so one is found each time round and the loop
    // moves on.
    const std::size_t end = screen.find('\n', at);
    report += "  |" + screen.substr(at, end - at + 1);
    at = end + 1;
  }
  return report;
}

std::string SimCall::screenText() const {
  const ScreenGrid& grid = platform_.simConsole().screen();
  std::string text;
  for (int row = 1; row <= ScreenGrid::rows; ++row) {
    std::string line = grid.rowText(row);
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

}  // namespace orva
