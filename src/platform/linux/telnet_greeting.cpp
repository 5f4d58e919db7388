// The caller's terminal on the telnet line: what the line asks it before the board hears the ring,
// and the character set the line speaks with it from then on.
#include <algorithm>

#include "platform/linux/telnet_line.h"

namespace orva {

std::string TelnetLine::callerTerminal() const {
  return caller_ && !greeting_ ? terminal_.description() : std::string();
}

// The terminal is asked what it is before the board hears the ring, so that the board's first byte
// already reaches it in its own character set. With the character set chosen by the sysop there is
// nothing to wait for: the answers about type and size come in as the call goes on.
void TelnetLine::greet() {
  terminal_ = CallerTerminal{};
  translator_.reset();
  probe_.reset();
  utf8_ = false;
  if (charsetSetting_ != CharsetSetting::automatic) {
    terminal_.settleCharset(charsetSetting_, std::nullopt);
    utf8_ = terminal_.charset == Charset::utf8;
    ring();
    return;
  }
  probe_.emplace();
  probe_->start(boardTime(), callerOut_);
  greeting_ = true;
  changedByTheBoard();
}

// The wait ends with every answer in, or with the answers that matter in (a terminal type that
// settles the character set), or when the probe's patience is over.
void TelnetLine::endGreetingWhenDone() {
  const bool typeSettles = std::any_of(terminal_.types.begin(), terminal_.types.end(),
                                       [](const std::string& t) { return speaksCp437(t); });
  const bool answersIn = !codec_.terminalAnswersDue() && (probe_->answered() || typeSettles);
  if (!answersIn && !probe_->patienceOver(boardTime())) return;
  greeting_ = false;
  terminal_.settleCharset(charsetSetting_, probe_->verdict());
  utf8_ = terminal_.charset == Charset::utf8;
  probe_->erase(callerOut_);
  ring();
}

// A board that took the line off hook meanwhile has a busy line.
void TelnetLine::ring() {
  HayesModem::Effects fx;
  if (modem_.busy()) fx.refuseCaller = true;
  else modem_.callerArrived(boardTime(), fx);
  apply(fx);
}

void TelnetLine::noteTerminal() {
  terminal_.types.clear();
  for (const std::string& type : codec_.terminalTypes()) terminal_.addType(type);
  terminal_.columns = codec_.columns();
  terminal_.rows = codec_.rows();
}

// What is left once the probe's answers are out is what the caller typed.
void TelnetLine::takeProbeAnswers(std::string& data) {
  const double now = boardTime();
  std::string typed;
  probe_->take(data, now, typed);
  data.swap(typed);
  if (!greeting_ && probe_->finished(now)) probe_.reset();
}

void TelnetLine::forBoard(std::string_view data) {
  if (!utf8_) {
    boardIn_.add(data);
    return;
  }
  typed_.clear();
  translator_.fromCaller(data, typed_);
  boardIn_.add(typed_);
}

// UTF-8 has no 0xFF byte to escape.
void TelnetLine::forCaller(std::string_view bytes) {
  if (utf8_) CharsetTranslator::toCaller(bytes, callerOut_);
  else TelnetCodec::escapeOnto(callerOut_, bytes);
}

}  // namespace orva
