#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "platform/sim/sim_file.h"
#include "platform/sim/sim_platform.h"
#include "platform/sim/temp_directory.h"

namespace orva {

// The runner of a board: orva::runBoard, or a stand-in in tests of the simulation itself.
using BoardRunner = std::function<int(Platform&, const std::string& commandLine)>;

// How a run ended: the board's exit status when it ended by itself, else the stop of the simulation.
struct SimOutcome {
  std::optional<int> exitStatus;
  std::optional<SimStop::Reason> stop;
  std::string detail;
  int passes = 0;
};

// A whole scripted call (or several) on a fresh copy of a board directory:
//
//     SimCall call{"starter-board"};
//     call.connect("CONNECT 2400")
//         .when("(ENTER=No)? ").type("N")
//         .when("Please enter your name: ").type("ada lovelace;secret\r");
//     call.run();
//     EXPECT_THAT(call.callerText(), HasSubstr("..."));
//
// Steps: when() waits for text the caller received, whenLocal() for text on the local screen, at()
// and after() for a virtual time. What follows a step happens when it fires; what comes before any
// step happens at the start. when() steps fire in order, each on text printed after the previous
// one's match; timed steps fire at their time regardless. In a local session (local()), when() reads
// the local screen and type() types on the local keyboard: there is no caller.
class SimCall {
 public:
  // The board template: a directory relative to the source tree or absolute; empty for none.
  explicit SimCall(const std::string& boardTemplate = "");

  // Setting up.
  SimCall& commandLine(std::string text);
  SimCall& local();                              // the command line "L": no modem, local keys only
  SimCall& startAt(const std::string& dateTime); // "YYYY-MM-DDTHH:MM:SS"
  SimCall& passes(int count);                    // passes to run before the stop (1: one call)
  SimCall& timeLimit(double virtualSeconds);     // the safety limit on virtual time (3 days)
  SimCall& modemReply(std::optional<std::string> resultText);   // "OK" by default; nullopt: silence
  SimCall& modemReplyFor(const std::string& commandPrefix, std::optional<std::string> resultText);
  SimCall& answerDelay(double seconds);          // between ATA and the connect text
  SimCall& doorInput(std::string bytes);         // standard input for the next door run
  // Steps fire in the very write that sent their text, before the board does anything else: a caller
  // (or an auto-logon script) who answers each question the instant its last byte arrives.
  SimCall& answerInstantly();
  void writeFile(const std::string& name, const std::string& bytes);   // into the board directory

  // Steps.
  SimCall& when(std::string callerText);
  SimCall& whenLocal(std::string screenText);
  SimCall& at(const std::string& time);          // "HH:MM:SS" (its first time from the start) or a date and time
  SimCall& after(double seconds);                // seconds after the start

  // Actions, for the latest step (or the start).
  SimCall& connect(std::string connectText = "CONNECT 2400");   // a caller rings until answered
  SimCall& type(std::string bytes);              // the caller types (local keys for whenLocal and local())
  SimCall& typeLocal(std::string keyBytes);      // keys on the local keyboard
  SimCall& key(char keyByte);                    // one local key
  SimCall& key(int scanCode);                    // an extended local key: keys::F1 gives 0 and 59
  SimCall& dropCarrier();
  SimCall& then(std::function<void(SimPlatform&)> action);
  // The actions after it happen this many virtual seconds later: .when("MENU: ").pause(300).type("G")
  SimCall& pause(double seconds);

  // Running. run() throws std::runtime_error, with the pending steps and the last screen text, when
  // the run ended at the safety limit or spinning: the board waited for something that never came.
  SimOutcome run();   // orva::runBoard
  SimOutcome run(const BoardRunner& runner);
  const SimOutcome& outcome() const { return outcome_; }

  // Looking at the result.
  const std::string& callerText() const { return platform_.simLine().callerText(); }
  const std::string& callerPlainText() const { return platform_.simLine().callerPlainText(); }
  const std::string& localText() const { return platform_.simConsole().written(); }
  const std::string& localPlainText() const { return platform_.simConsole().plainText(); }
  ScreenGrid& screen() { return platform_.simConsole().screen(); }
  std::string screenText() const;   // the 25 rows, blanks at their ends cut, one "\n" after each
  int beeps() const { return platform_.simConsole().beepCount(); }
  SimFile file(const std::string& name) const { return SimFile(directory_.path(), name); }
  std::vector<std::string> pendingSteps() const { return platform_.script().pendingSteps(); }
  const std::string& directory() const { return directory_.path(); }

  SimPlatform& platform() { return platform_; }
  const SimPlatform& platform() const { return platform_; }
  SimLine& line() { return platform_.simLine(); }
  SimConsole& console() { return platform_.simConsole(); }
  SimClock& clock() { return platform_.simClock(); }

 private:
  using Action = std::function<void(SimPlatform&, SimSide)>;
  struct Step {
    enum class Kind { start, seenCaller, seenLocal, time } kind;
    std::string text;   // what to see, or the time text
    double afterSeconds = 0;
    std::vector<std::pair<double, Action>> actions;   // each after so many seconds of pause
  };
  SimCall& add(Action action);
  SimSide sideOf(const Step& step) const;
  double timeOf(const Step& step) const;
  void arm();
  std::string failureReport() const;

  TempDirectory directory_;
  SimPlatform platform_;
  std::string commandLine_;
  std::vector<Step> steps_;
  double pause_ = 0;   // pause before the next action of the latest step
  bool armed_ = false;
  SimOutcome outcome_;
};

}  // namespace orva
