/*
 * Plays a modem with callers at its far end: bytes the board writes go to a small AT command
 * interpreter or to the caller's text, depending on dataMode_. The board reads from inbound_,
 * which deliver fills with rings, results and the caller's typing while the channel is open.
 * Callers queue in callers_, and a connected one stays in front until hangUp removes it. Rings,
 * delayed answers and the pause around +++ are clock events, which cannot be withdrawn; each
 * carries a generation or write number and does nothing once that has moved on.
 */
#include "platform/sim/sim_line.h"
#include <algorithm>
#include <cctype>
#include "platform/sim/attached_program.h"
#include "platform/sim/sim_clock.h"

namespace orva {

namespace {
const std::string lineEnd = "\r\n";

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void SimLine::open(const LineSettings& settings) {
  settings_ = settings;
  open_ = true;
  ++openCount_;
  if (!dtr_) setDtr(true);
}

void SimLine::close() {
  open_ = false;
  // Only the waiting input goes: carrier and DTR are left alone, so a call outlasts closing and
  // reopening the channel.
  inbound_.clear();   // the driver's buffer goes with the channel
}

int SimLine::readByte() {
  if (inbound_.empty()) {
    clock_.noteIdlePoll();
    return -1;
  }
  const int byte = inbound_.take();
  clock_.noteProgress();
  return byte;
}

int SimLine::available() {
  if (inbound_.empty()) clock_.noteIdlePoll();
  return static_cast<int>(inbound_.size());
}

void SimLine::discardInput() {
  const std::size_t waiting = inbound_.size();
  inbound_.clear();
  noteDiscard(waiting);
}

void SimLine::discardInputBeforeLastWrite() {
  const std::size_t waiting = inbound_.size();
  inbound_.dropBeforeWrite();
  noteDiscard(waiting);
}

// Dropping bytes is the board taking its input, as reading them would be; dropping nothing is a poll.
void SimLine::noteDiscard(std::size_t waitingBefore) {
  if (inbound_.size() < waitingBefore) clock_.noteProgress();
  else clock_.noteIdlePoll();
}

int SimLine::modemStatus() {
  // Counts as a poll whatever the carrier, so a loop that watches only the status without waiting
  // ends in SimStop.
  clock_.noteIdlePoll();
  return modemStatus::cts | modemStatus::dsr | (carrier_ ? modemStatus::carrier : 0);
}

void SimLine::write(std::string_view bytes) {
  if (!open_) return;   // a closed channel sends nothing
  // Marked before the bytes are handled, so a result that this very write brings about comes after
  // the mark.
  inbound_.markWrite();
  for (const char c : bytes) {
    // Looked at for each byte, as the mode can change within one write: an ATA answered without
    // delay connects at its carriage return.
    if (dataMode_) writeDataByte(c);
    else writeCommandByte(c);
  }
  if (afterWrite_) afterWrite_();
}

void SimLine::setDtr(bool on) {
  dtrChanges_.push_back({clock_.elapsed(), on});
  dtr_ = on;
  if (!on) hangUp();
}

void SimLine::setReplyFor(const std::string& commandPrefix, std::optional<std::string> resultText) {
  replies_[upper(commandPrefix)] = std::move(resultText);
}

void SimLine::addCaller(std::string connectText, double ringFromElapsed) {
  callers_.push_back({std::move(connectText), ringFromElapsed});
  startRinging();
}

void SimLine::connectNow(std::string connectText) {
  if (carrier_) hangUp();
  callers_.push_front({std::move(connectText), clock_.elapsed()});
  ringing_ = answering_ = false;
  // Makes a ring event that is still scheduled do nothing.
  ++ringGeneration_;
  carrier_ = dataMode_ = true;
  lastDataWrite_ = clock_.elapsed();
  ++callsAnswered_;
}

void SimLine::ring() { deliver("RING" + lineEnd); }

void SimLine::dropCarrier() {
  if (carrier_) {
    hangUp();
    deliver("NO CARRIER" + lineEnd);
  } else if (!callers_.empty() && (ringing_ || answering_)) {
    // The caller gives up before the board has answered.
    ringing_ = answering_ = false;
    ++ringGeneration_;
    // Cancels a connection that answer has scheduled but that has not yet come about.
    ++answerGeneration_;
    callers_.pop_front();
    startRinging();
  }
}

void SimLine::callerTypes(std::string_view bytes) {
  if (carrier_ && dataMode_) deliver(bytes);
  else if (!carrier_) typedAhead_.append(bytes);
  // With the modem in command mode during a call, the caller's bytes go nowhere.
}

void SimLine::writeCommandByte(char c) {
  modemText_ += c;
  if (c == '\r') {
    const std::string line = commandLine_;
    commandLine_.clear();
    runCommandLine(line);
  } else if (c != '\n') {
    commandLine_ += c;
  }
}

void SimLine::runCommandLine(const std::string& line) {
  // A Hayes modem ignores everything before the "AT" that starts a command line.
  const std::size_t at = upper(line).find("AT");
  if (at == std::string::npos) return;
  // Cut from the original text, so commands_ keeps the board's own upper and lower case.
  const std::string command = line.substr(at);
  commands_.push_back(command);
  runCommands(command);
}

void SimLine::runCommands(const std::string& command) {
  const std::string text = upper(command);
  std::size_t i = 2;
  auto skipDigits = [&] {
    while (i < text.size() && isDigit(text[i])) ++i;
  };
  while (i < text.size()) {
    const char c = text[i++];
    switch (c) {
      case 'A':
        answer();
        return;   // the rest of the line is not looked at, and the answer is the result
      case 'O':
        if (carrier_) {
          dataMode_ = true;
          // With carrier up, the front of the queue is the connected caller, so it is never empty
          // here.
          deliver(callers_.front().connectText + lineEnd);
          return;
        }
        skipDigits();
        break;
      case 'H':
        // H and H0 hang up; H1 does not.
        if (i >= text.size() || text[i] != '1') hangUp();
        skipDigits();
        break;
      case 'Z':
        hangUp();
        skipDigits();
        break;
      case 'S':
        skipDigits();
        // Steps over a register setting or query as a whole: in S0=1 the 0, the = and the 1.
        if (i < text.size() && (text[i] == '=' || text[i] == '?')) ++i;
        skipDigits();
        break;
      case '&': case '\\': case '%': case '+': case '#':
        // The character after the prefix belongs to it, so the H in &H is not taken for a hang-up.
        if (i < text.size()) ++i;
        skipDigits();
        break;
      default:
        skipDigits();
        break;
    }
  }
  result(text);
}

void SimLine::result(const std::string& command) {
  const std::optional<std::string>* chosen = &reply_;
  std::size_t longest = 0;
  for (const auto& [prefix, reply] : replies_) {
    // The longest matching prefix wins: with replies set for AT and ATZ, the command ATZ gets the
    // second. A chosen reply without a value keeps the modem silent.
    if (prefix.size() >= longest && command.compare(0, prefix.size(), prefix) == 0) {
      chosen = &reply;
      longest = prefix.size();
    }
  }
  if (*chosen) deliver(**chosen + lineEnd);
}

void SimLine::answer() {
  const std::uint64_t generation = ++answerGeneration_;
  if (!ringing_) {
    clock_.scheduleIn(noAnswerSeconds, [this, generation] {
      // A later answer or a hang-up in the meantime has raised the number, and this result is then
      // dropped.
      if (generation == answerGeneration_) deliver("NO CARRIER" + lineEnd);
    });
    return;
  }
  ringing_ = false;
  ++ringGeneration_;
  answering_ = true;
  if (answerDelay_ <= 0) return connectCaller();
  clock_.scheduleIn(answerDelay_, [this, generation] {
    if (generation == answerGeneration_) connectCaller();
  });
}

void SimLine::connectCaller() {
  answering_ = false;
  carrier_ = true;
  dataMode_ = true;
  lastDataWrite_ = clock_.elapsed();
  ++callsAnswered_;
  deliver(callers_.front().connectText + lineEnd);
  // What was typed before the connection follows the connect text, so the board reads the result
  // first.
  deliver(typedAhead_);
  typedAhead_.clear();
}

void SimLine::hangUp() {
  const bool wasConnected = carrier_;
  const bool wasAnswering = answering_;
  carrier_ = dataMode_ = answering_ = false;
  heldPluses_ = 0;
  ++answerGeneration_;
  if (wasConnected) {
    callers_.pop_front();
    if (!callers_.empty()) {
      // Gives the board a pause between calls: the next caller rings no sooner than this, even if
      // due earlier.
      callers_.front().ringFrom = std::max(callers_.front().ringFrom, clock_.elapsed() + nextCallerDelaySeconds);
    }
  }
  // Answered and hung up at once, the caller is still there and rings on.
  if (wasConnected || wasAnswering) startRinging();
}

void SimLine::deliver(std::string_view bytes) {
  if (!open_) return;   // nobody reads a closed channel; what arrives meanwhile is lost
  inbound_.add(bytes);
}

void SimLine::startRinging() {
  if (callers_.empty() || carrier_ || ringing_ || answering_) return;
  // Set before the first ring is due, so that another call here does not start a second series of
  // rings.
  ringing_ = true;
  const std::uint64_t generation = ++ringGeneration_;
  clock_.schedule(std::max(clock_.elapsed(), callers_.front().ringFrom),
                  [this, generation] { ringAndRepeat(generation); });
}

void SimLine::ringAndRepeat(std::uint64_t generation) {
  if (generation != ringGeneration_ || !ringing_) return;
  ring();
  clock_.scheduleIn(ringIntervalSeconds, [this, generation] { ringAndRepeat(generation); });
}

void SimLine::writeDataByte(char c) {
  const double now = clock_.elapsed();
  const std::uint64_t writeNumber = ++dataWrites_;
  // The first plus needs a pause before it, the others only a held plus before them. In "a+++"
  // written at once, the pluses are plain data.
  const bool silenceBefore = heldPluses_ > 0 || now - lastDataWrite_ >= guardSeconds;
  lastDataWrite_ = now;
  if (c == '+' && heldPluses_ < 3 && silenceBefore) {
    ++heldPluses_;
    clock_.scheduleIn(guardSeconds, [this, writeNumber] { settleEscape(writeNumber); });
    return;
  }
  if (heldPluses_ > 0) {
    // Anything but a plus, or a fourth plus, shows that the held ones were data; they go out ahead
    // of it to keep the order.
    toCaller(std::string(heldPluses_, '+'));
    heldPluses_ = 0;
  }
  toCaller(std::string_view(&c, 1));
}

void SimLine::settleEscape(std::uint64_t writeNumber) {
  // Each held plus schedules a check, but only the one for the last byte written passes, after a
  // full pause. Three pluses then lead to command mode with the call still up; one or two go to
  // the caller.
  if (writeNumber != dataWrites_ || heldPluses_ == 0 || !carrier_) return;   // more was written since
  if (heldPluses_ < 3) {
    toCaller(std::string(heldPluses_, '+'));
  } else {
    dataMode_ = false;
    result("+++");
  }
  heldPluses_ = 0;
}

void SimLine::toCaller(std::string_view bytes) {
  callerText_.append(bytes);
  callerPlain_.feed(bytes);
}

int SimLine::runAttached(const std::string& shellCommand, const std::string& workingDirectory) {
  // The program gets the bytes the board has not read yet, then the scripted input. Both are used
  // up, so a second run does not see them again.
  std::string input = inbound_.takeAll();
  input += attachedInput_;
  attachedInput_.clear();
  const ProgramRun run = runWithInput(shellCommand, workingDirectory, input);
  toCaller(run.output);
  attachedRuns_.push_back({shellCommand, workingDirectory, input, run.status});
  return run.status;
}

}  // namespace orva
