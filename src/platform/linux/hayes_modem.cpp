#include "platform/linux/hayes_modem.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace orva {

namespace {

constexpr std::size_t longestCommandLine = 255;
const std::map<int, int> factoryRegisters = {{0, 0}, {2, '+'}, {12, 50}};

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int number(const std::string& s, std::size_t& i) {
  int n = 0;
  while (i < s.size() && isDigit(s[i]) && n < 100000) n = n * 10 + (s[i++] - '0');
  return n;
}

}  // namespace

HayesModem::HayesModem(std::string connectText) : connectText_(std::move(connectText)) { reset(); }

void HayesModem::setRegister(int n, int value) {
  registers_[n] = value;
  escape_ = static_cast<char>(reg(2));
}

int HayesModem::reg(int n) const {
  auto it = registers_.find(n);
  return it == registers_.end() ? 0 : it->second;
}

void HayesModem::callerArrived(double now, Effects& fx) {
  call_ = Call::ringing;
  rings_ = 0;
  ring(now, fx);
}

void HayesModem::callerLeft() {
  call_ = call_ == Call::connected ? Call::left : Call::none;
  escapePluses_ = 0;
}

void HayesModem::ring(double now, Effects& fx) {
  fx.toBoard += "RING\r\n";
  ++rings_;
  nextRing_ = now + ringInterval;
  if (dtr_ && reg(0) > 0 && rings_ >= reg(0)) answer(now, fx);
}

void HayesModem::answer(double now, Effects& fx) {
  if (call_ == Call::none || call_ == Call::left) {
    fx.toBoard += "NO CARRIER\r\n";
    return;
  }
  call_ = Call::connected;
  online_ = true;
  lastData_ = now;
  untimed_ = false;
  escapePluses_ = 0;
  fx.toBoard += connectText_ + "\r\n";
}

void HayesModem::hangUp(Effects& fx) {
  if (call_ == Call::connected) fx.dropCaller = true;
  if (call_ != Call::ringing) call_ = Call::none;
  online_ = false;
  offHook_ = false;
  escapePluses_ = 0;
}

void HayesModem::reset() {
  registers_.clear();
  for (const auto& [n, value] : factoryRegisters) setRegister(n, value);
  commandLine_.clear();
}

void HayesModem::setDtr(bool on, Effects& fx) {
  if (dtr_ && !on) {
    // A ringing caller keeps ringing: the board drops DTR at every reset, before it looks for calls.
    hangUp(fx);
    commandLine_.clear();
  }
  dtr_ = on;
}

// Only a command can take the modem online, and only a later tick takes it back to commands, so once
// online the rest of the write is data. Data for a caller who has left is dropped whole, escape and
// all: the board only ever escapes after it has looked for the carrier, and nothing it wrote for that
// caller may be read as a command.
void HayesModem::boardWrites(std::string_view bytes, double now, Effects& fx) {
  tick(now, fx);
  while (!bytes.empty() && !online_) {
    if (dtr_) commandByte(bytes.front(), now, fx);
    bytes.remove_prefix(1);
  }
  if (!bytes.empty() && call_ == Call::connected) data(bytes, now, fx);
}

// The escape character is looked for; the runs between go to the caller whole.
void HayesModem::data(std::string_view bytes, double now, Effects& fx) {
  const char escape = escape_;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t found = bytes.find(escape, at);
    const std::size_t runEnd = found == std::string_view::npos ? bytes.size() : found;
    if (runEnd > at) {
      escapePluses_ = 0;
      lastData_ = now;
      fx.toCaller.append(bytes.substr(at, runEnd - at));
    }
    if (found == std::string_view::npos) break;
    escapeCharacter(now);
    fx.toCaller += escape;
    at = found + 1;
  }
}

void HayesModem::escapeCharacter(double now) {
  double guard = guardSeconds();
  bool continues = escapePluses_ > 0 && escapePluses_ < 3 && now - lastPlus_ < guard;
  bool starts = now - lastData_ >= guard;
  escapePluses_ = continues ? escapePluses_ + 1 : starts ? 1 : 0;
  lastPlus_ = now;
  lastData_ = now;
}

void HayesModem::commandByte(char c, double now, Effects& fx) {
  if (c == '\r') {
    std::string line;
    line.swap(commandLine_);
    execute(line, now, fx);
  } else if (c == '\b') {
    if (!commandLine_.empty()) commandLine_.pop_back();
  } else if (static_cast<unsigned char>(c) >= ' ' && commandLine_.size() < longestCommandLine) {
    commandLine_ += c;
  }
}

void HayesModem::execute(const std::string& line, double now, Effects& fx) {
  // Like a real modem, whatever comes before "AT" (an escape sent in command mode) is noise.
  std::size_t at = 0;
  while (at + 1 < line.size() && !(upper(line[at]) == 'A' && upper(line[at + 1]) == 'T')) ++at;
  if (at + 1 >= line.size()) return;
  std::string query;
  for (std::size_t i = at + 2; i < line.size();) {
    char c = upper(line[i++]);
    switch (c) {
      case 'A':   // the rest of the line is not looked at, as on a real modem
        fx.toBoard += query;
        answer(now, fx);
        return;
      case 'O':
        fx.toBoard += query;
        if (call_ == Call::connected) {
          online_ = true;
          lastData_ = now;
          fx.toBoard += connectText_ + "\r\n";
        } else {
          fx.toBoard += "NO CARRIER\r\n";
        }
        return;
      case 'D':   // the telnet line takes calls, it cannot place them
        fx.toBoard += query + "NO CARRIER\r\n";
        return;
      case 'H':
        if (number(line, i) == 1) {
          if (call_ == Call::ringing) {
            fx.refuseCaller = true;
            call_ = Call::none;
          }
          offHook_ = true;
        } else {
          hangUp(fx);
        }
        break;
      case 'Z':
        number(line, i);
        hangUp(fx);
        reset();
        break;
      case 'S': {
        int n = number(line, i);
        if (i < line.size() && line[i] == '=') {
          ++i;
          setRegister(n, std::clamp(number(line, i), 0, 255));
        } else if (i < line.size() && line[i] == '?') {
          ++i;
          char text[8];
          std::snprintf(text, sizeof text, "%03d", reg(n));
          query += std::string(text) + "\r\n";
        }
        break;
      }
      case '+':   // extended commands carry lists of their own: the line ends here for us
        i = line.size();
        break;
      case '&':
      case '\\':
      case '%':
      case '*':
      case '#':
      case '$':
        if (i < line.size()) ++i;
        number(line, i);
        break;
      default:    // E, V, Q, X, M, L, W, ...: taken and ignored
        number(line, i);
        break;
    }
  }
  fx.toBoard += query + "OK\r\n";
}

void HayesModem::timeData(double now) {
  if (untimed_) lastData_ = now;
  untimed_ = false;
}

void HayesModem::tick(double now, Effects& fx) {
  timeData(now);
  if (call_ == Call::ringing && now >= nextRing_) ring(now, fx);
  if (online_ && escapePluses_ == 3 && now - lastPlus_ >= guardSeconds()) {
    online_ = false;
    escapePluses_ = 0;
    fx.toBoard += "OK\r\n";
  }
}

double HayesModem::nextDeadline() const {
  double next = -1;
  if (call_ == Call::ringing) next = nextRing_;
  if (online_ && escapePluses_ == 3) {
    double guardEnd = lastPlus_ + guardSeconds();
    next = next < 0 ? guardEnd : std::min(next, guardEnd);
  }
  return next;
}

}  // namespace orva
