#include "platform/linux/linux_platform.h"

#include <poll.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/linux/arrival_signal.h"
#include "platform/linux/caller_terminal.h"
#include "platform/linux/serial_line.h"
#include "platform/linux/stop_signals.h"
#include "platform/linux/telnet_line.h"
#include "platform/linux/terminal_console.h"

namespace orva {

namespace {
std::string workingDirectory() {
  std::error_code error;
  auto cwd = std::filesystem::current_path(error);
  return error ? std::string(".") : cwd.string();
}

int timeoutMilliseconds(double seconds) {
  if (!(seconds > 0)) return 0;
  double ms = std::ceil(seconds * 1000);
  return ms >= INT_MAX ? INT_MAX : static_cast<int>(ms);
}
}  // namespace

LinuxPlatform::LinuxPlatform() : LinuxPlatform(makeLinuxConsole()) {}

LinuxPlatform::LinuxPlatform(std::unique_ptr<LinuxConsole> console)
    : errors_(STDERR_FILENO), console_(std::move(console)), files_(workingDirectory()) {
  if (dynamic_cast<TerminalConsole*>(console_.get()) && ::isatty(STDERR_FILENO)) errors_.holdBack();
  // A caller or a console that goes away shows up as a failed write, not as a killed board; so does
  // a file that may grow no further (a size limit the board was started under): a full disk.
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
  shell_.setProgramScreen(console_.get());
  clock_.beforeSleep([this] { flushOutput(); });
}

namespace {
std::string settingName(int comPort) { return "ORVANET_COM" + std::to_string(comPort); }

bool settingGiven(int comPort) {
  const char* setting = std::getenv(settingName(comPort).c_str());
  return setting && *setting;
}
}  // namespace

std::string LinuxPlatform::lineSetting(int comPort) {
  if (settingGiven(comPort)) return std::getenv(settingName(comPort).c_str());
  return "/dev/ttyS" + std::to_string(comPort - 1);
}

std::unique_ptr<Line> LinuxPlatform::makeLine(int comPort) {
  std::string setting = lineSetting(comPort);
  if (setting.rfind("telnet:", 0) == 0) {
    const char* charset = std::getenv("ORVANET_CHARSET");
    return makeTelnetLine(setting, clock_, &shell_, parseCharsetSetting(charset ? charset : ""));
  }
  std::string note;
  if (!settingGiven(comPort)) {
    const std::string name = settingName(comPort);
    note = name + " is not set, so COM port " + std::to_string(comPort) + " is " + setting + "; set " + name +
           " to the modem's device (/dev/ttyUSB0) or to telnet:HOST:PORT for the telnet line";
  }
  return std::make_unique<SerialLine>(setting, shell_, note);
}

Line& LinuxPlatform::line(int comPort) {
  if (comPort < 1 || comPort > static_cast<int>(lines_.size())) return noLine_;
  auto& slot = lines_[comPort - 1];
  if (!slot) {
    slot = makeLine(comPort);
    lineSources_[comPort - 1] = dynamic_cast<PollSource*>(slot.get());
    settled_ = false;
  }
  return *slot;
}

std::vector<PollSource*> LinuxPlatform::pollSources() {
  std::vector<PollSource*> sources{console_.get()};
  for (auto& line : lines_)
    if (auto* source = dynamic_cast<PollSource*>(line.get())) sources.push_back(source);
  return sources;
}

// Sources found settled stay so until an arrival or a change of their own, except for what time brings
// (a look overdue for a lost signal): they are asked again every so many answers.
bool LinuxPlatform::inputMayBeWaiting() {
  constexpr unsigned quickAnswersPerAsking = 64;
  const unsigned long arrivals = ArrivalWatch::count(), changes = PollSource::ownChanges();
  if (settled_ && arrivals == settledArrivals_ && changes == settledChanges_ && ++quickAnswers_ < quickAnswersPerAsking)
    return false;
  quickAnswers_ = 0;
  settledArrivals_ = arrivals;
  settledChanges_ = changes;
  settled_ = !console_->needsLook();
  for (std::size_t i = 0; settled_ && i < lines_.size(); ++i)
    if (lines_[i]) settled_ = lineSources_[i] && !lineSources_[i]->needsLook();
  return !settled_;
}

bool LinuxPlatform::stopRequested() { return stopSignalled(); }

void LinuxPlatform::flushOutput() {
  settled_ = false;   // what a source takes in as it sends may have come without its signal
  for (PollSource* source : pollSources()) source->flushOutput();
}

void LinuxPlatform::waitForInput(double maxSeconds) {
  settled_ = false;
  std::vector<PollSource*> sources = pollSources();
  for (PollSource* source : sources) source->flushOutput();

  double wait = clock_.realSecondsFor(maxSeconds);
  for (PollSource* source : sources) {
    if (source->hasBufferedInput()) return;
    double deadline = source->secondsToNextDeadline();
    if (deadline >= 0 && deadline < wait) wait = deadline;
  }
  std::vector<pollfd> fds;
  for (PollSource* source : sources) source->addPollDescriptors(fds);
  int ready = ::poll(fds.data(), fds.size(), timeoutMilliseconds(wait));
  if (ready < 0)
    for (pollfd& p : fds) p.revents = 0;  // a signal cut the wait short: nothing arrived
  for (PollSource* source : sources) source->pollDone(fds);
}

}  // namespace orva
