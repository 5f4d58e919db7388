#include "platform/linux/telnet_line.h"

#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/dos_error.h"

namespace orva {

namespace {

// What may be on its way to the caller at once: what the socket has not sent yet and what gathers here
// for it. A key the caller presses meets no more than this still coming, a few screens; while it is
// all used the board waits for the caller, as for a slow modem. Output gathers up to what is left of
// it before it is sent: a listing goes out in a few segments, not one a line (each send costs the
// kernel as much again on a loopback or LAN peer as the copy itself).
constexpr std::size_t inFlightRoom = 16384;
// Beyond this much unsent output the board waits for the caller's socket alone.
constexpr std::size_t outputRoom = 64 * 1024;
constexpr std::size_t inputRoom = 64 * 1024;
// A caller who takes no byte for this long is taken to be gone.
constexpr auto stalledCaller = std::chrono::seconds(30);
// How long the board waits for room before it looks at its keys and the clock again.
constexpr int roomWaitMs = 1000;
constexpr auto departingGrace = std::chrono::seconds(2);
// Callers who ring while the line is busy each wait out that grace; a flood of them must not take the
// descriptors the board's own files need, so beyond this many the oldest is closed at once.
constexpr std::size_t departingRoom = 16;
constexpr auto acceptPause = std::chrono::milliseconds(500);

// Waiting mends neither a setting that names no listener nor one the system refuses.
[[noreturn]] void setupError(const std::string& what) { throw LineSetupError(what); }

// "telnet 127.0.0.1:2323", "telnet [::1]:2323"; every address when the host is empty.
std::string shownAddress(const std::string& host, const std::string& port) {
  const std::string shownHost = host.empty() ? "*" : host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return "telnet " + shownHost + ":" + port;
}

bool wouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

}  // namespace

TelnetEndpoint parseTelnetEndpoint(const std::string& text) {
  const std::string prefix = "telnet:";
  if (text.compare(0, prefix.size(), prefix) != 0) setupError("not a telnet line: " + text);
  std::string rest = text.substr(prefix.size());
  TelnetEndpoint result;
  std::size_t hostEnd;
  if (!rest.empty() && rest[0] == '[') {
    std::size_t close = rest.find(']');
    if (close == std::string::npos) setupError("bad telnet host: " + text);
    result.host = rest.substr(1, close - 1);
    hostEnd = close + 1;
    if (hostEnd >= rest.size() || rest[hostEnd] != ':') setupError("no telnet port: " + text);
  } else {
    hostEnd = rest.find(':');
    if (hostEnd == std::string::npos) setupError("no telnet port: " + text);
    result.host = rest.substr(0, hostEnd);
  }
  std::size_t portEnd = rest.find(':', hostEnd + 1);
  result.port = rest.substr(hostEnd + 1, portEnd == std::string::npos ? std::string::npos
                                                                        : portEnd - hostEnd - 1);
  bool digits = !result.port.empty() && result.port.size() <= 5 &&
                std::all_of(result.port.begin(), result.port.end(),
                            [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || std::stoi(result.port) > 65535) setupError("bad telnet port: " + text);
  if (portEnd != std::string::npos && portEnd + 1 < rest.size())
    result.connectText = rest.substr(portEnd + 1);
  return result;
}

std::unique_ptr<Line> makeTelnetLine(const std::string& text, Clock& clock, Shell* shell, CharsetSetting charset) {
  return std::make_unique<TelnetLine>(parseTelnetEndpoint(text), clock, shell, charset);
}

TelnetLine::TelnetLine(TelnetEndpoint endpoint, Clock& clock, Shell* shell, CharsetSetting charset)
    : endpoint_(std::move(endpoint)), clock_(clock), shell_(shell ? *shell : plainShell_), modem_(endpoint_.connectText),
      charsetSetting_(charset) {}

TelnetLine::~TelnetLine() { flushCaller(); }

void TelnetLine::listen() {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  const char* host = endpoint_.host.empty() ? nullptr : endpoint_.host.c_str();
  if (int rc = getaddrinfo(host, endpoint_.port.c_str(), &hints, &found); rc != 0)
    setupError(shownAddress(endpoint_.host, endpoint_.port) + ": " + gai_strerror(rc));
  std::string failure = "no address";
  for (addrinfo* a = found; a && !listener_; a = a->ai_next) {
    UniqueFd fd(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    int on = 1;
    if (fd && ::setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
        ::bind(fd.get(), a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd.get(), 8) == 0)
      listener_ = std::move(fd);
    else
      failure = std::strerror(errno);
  }
  freeaddrinfo(found);
  if (!listener_) setupError(shownAddress(endpoint_.host, endpoint_.port) + ": " + failure);
  arrivals_.watch(listener_.get());
}

int TelnetLine::port() const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (!listener_ || ::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &length))
    return 0;
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6&>(address).sin6_port);
  return ntohs(reinterpret_cast<sockaddr_in&>(address).sin_port);
}

// The address the listener is bound to, as the system reports it (a port of 0 shows the one picked).
std::string TelnetLine::address() const {
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  char host[NI_MAXHOST], port[NI_MAXSERV];
  if (!listener_ || ::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&bound), &length) != 0 ||
      ::getnameinfo(reinterpret_cast<sockaddr*>(&bound), length, host, sizeof host, port, sizeof port,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return shownAddress(endpoint_.host, endpoint_.port);
  return shownAddress(host, port);
}

void TelnetLine::open(const LineSettings&) {
  if (!listener_) listen();
  channelOpen_ = true;
  setDtr(true);
}

// Closing the channel is not hanging up: the board reopens it at the connection speed mid-call.
void TelnetLine::close() {
  channelOpen_ = false;
  boardIn_.clear();
}

double TelnetLine::boardTime() {
  double t = clock_.secondsSinceMidnight();
  if (lastClock_ >= 0 && t < lastClock_ - 43200) dayOffset_ += 86400;
  lastClock_ = t;
  return t + dayOffset_;
}

// After a wait: everything is looked at and everything gathered goes out.
void TelnetLine::service() {
  arrivals_.looking();
  takeIn(true, true);
  flushOutput();
}

// A key or carrier check while the board writes: the sockets are read only when something may have
// arrived, and output goes out only once a batch has gathered.
void TelnetLine::look() {
  if (arrivals_.worthLooking()) {
    arrivals_.looking();
    takeIn(true, true);
  } else if (!departing_.empty() || modem_.timed() || greeting_) {
    takeIn(false, false);
  }
  if (batchGathered()) flushOutput();
}

// The caller is read first: one who hung up is gone before the one who rang right behind is seen.
void TelnetLine::takeIn(bool sockets, bool listenerReady) {
  if (sockets) readCaller();
  if (listenerReady) acceptCallers();
  if (!departing_.empty()) serviceDeparting();
  if (greeting_) endGreetingWhenDone();
  if (!modem_.timed()) return;
  HayesModem::Effects fx;
  modem_.tick(boardTime(), fx);
  apply(fx);
}

// The point the board's last write is marked at is when it leaves, or when the board drops type-ahead
// before that: whatever the caller sent until then was typed before they could see it.
void TelnetLine::markUnsentWrite() {
  if (!writeUnsent_) return;
  readCaller();
  boardIn_.markWrite();
  writeUnsent_ = false;
}

// Data the modem passed without its time is timed as it leaves.
void TelnetLine::flushOutput() {
  if (modem_.hasUntimedData()) modem_.timeData(boardTime());
  markUnsentWrite();
  flushCaller();
}

// Until the board has hung up a call whose caller left, the next caller waits in the listener's queue:
// rung now, it could be answered by what the board still writes for the last one.
void TelnetLine::acceptCallers() {
  if (!listener_ || modem_.waitingForHangUp() || std::chrono::steady_clock::now() < acceptPausedUntil_) return;
  for (;;) {
    UniqueFd fd(::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!fd) {
      if (errno == ECONNABORTED || errno == EINTR) continue;
      // Out of descriptors: the caller stays queued and the listener stays readable, so look
      // again a little later instead of waking at once for ever.
      if (!wouldBlock()) acceptPausedUntil_ = std::chrono::steady_clock::now() + acceptPause;
      return;
    }
    int on = 1;
    ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Writable again once half the room is free, so that a wait for room never spins.
    const int lowWater = static_cast<int>(inFlightRoom);
    ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &lowWater, sizeof lowWater);
    arrivals_.watch(fd.get());
    if (modem_.busy() || caller_) {
      letGo(std::move(fd), "BUSY\r\n");
      continue;
    }
    caller_ = std::move(fd);
    ++callerNumber_;
    codec_ = TelnetCodec{};
    callerOut_.clear();
    unsentInSocket_ = 0;
    stalledSince_ = {};
    codec_.start(callerOut_);
    greet();
  }
}

// Answers owed to the caller grow with what the caller sends (AYT, option requests): while a caller
// who does not read leaves them unsent, the line takes nothing more from it either.
bool TelnetLine::inputFull() const {
  if (callerOut_.size() >= outputRoom) return true;
  return programIn_ ? programIn_->size() >= inputRoom : boardIn_.size() >= inputRoom;
}

void TelnetLine::readCaller() {
  char buffer[16384];
  while (caller_ && !inputFull()) {
    ssize_t n = ::recv(caller_.get(), buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && wouldBlock()) return;
    if (n <= 0) {
      callerGone();
      return;
    }
    std::string data, reply;
    codec_.decode(std::string_view(buffer, n), data, reply);
    callerOut_ += reply;
    if (codec_.takeTerminalNews()) noteTerminal();
    if (probe_ && !programIn_) takeProbeAnswers(data);
    // Before the board answers, the caller types to nobody.
    if (programIn_) {
      if (programCaller_ == callerNumber_) *programIn_ += data;
    } else if (modem_.online() && channelOpen_) {
      forBoard(data);
    }
  }
}

// SIOCOUTQNSD: what the socket holds that it has not begun to send.
void TelnetLine::readUnsent() {
  int unsent = 0;
  unsentInSocket_ = caller_ && ::ioctl(caller_.get(), SIOCOUTQNSD, &unsent) == 0 && unsent > 0
                        ? static_cast<std::size_t>(unsent)
                        : 0;
}

// What the socket has not sent only falls between sends, so what it said after the last one is an
// upper bound until the next.
std::size_t TelnetLine::gatherLimit() const {
  return unsentInSocket_ < inFlightRoom ? inFlightRoom - unsentInSocket_ : 0;
}

bool TelnetLine::batchGathered() const { return !callerOut_.empty() && callerOut_.size() >= gatherLimit(); }

// The socket gets no more than its share of the room; with half of the room unsent in it, it counts as
// full until its low-water mark says otherwise. A connection that failed keeps what it never sent, so
// a full one is still asked, by a send of nothing, whether it is there at all.
void TelnetLine::flushCaller() {
  bool sent = false;
  while (caller_ && !callerOut_.empty()) {
    readUnsent();
    if (2 * unsentInSocket_ >= inFlightRoom) {
      if (::send(caller_.get(), callerOut_.data(), 0, MSG_DONTWAIT | MSG_NOSIGNAL) < 0 && !wouldBlock()) callerGone();
      return;
    }
    ssize_t n = ::send(caller_.get(), callerOut_.data(), std::min(callerOut_.size(), gatherLimit()),
                       MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n < 0 && wouldBlock()) return;
    if (n <= 0) {
      callerGone();
      return;
    }
    callerOut_.erase(0, n);
    stalledSince_ = {};
    sent = true;
  }
  if (sent) readUnsent();
}

// While the room is used up the board waits as its key checks do: until the socket takes more, the
// caller types or hangs up, or a second has passed, and then goes on to look at its keys and the clock.
// Only beyond outputRoom does it wait for the socket alone. Either way a caller who takes nothing for
// stalledCaller is gone.
void TelnetLine::waitForRoom() {
  while (caller_ && batchGathered()) {
    const bool full = callerOut_.size() >= outputRoom;
    if (!full && !boardIn_.empty()) return;   // a key taken in as the output left
    const auto now = std::chrono::steady_clock::now();
    if (stalledSince_ == RealTime{}) stalledSince_ = now;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(stalledSince_ + stalledCaller - now).count();
    if (left <= 0) {
      callerGone();
      return;
    }
    pollfd fd{caller_.get(), static_cast<short>(POLLOUT | (full || inputFull() ? 0 : POLLIN)), 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(full ? left : std::min<long long>(left, roomWaitMs)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      callerGone();
      return;
    }
    if (ready == 0 && !full) return;
    if (fd.revents & POLLIN) {
      readCaller();
      if (!full) return;
    }
    if (fd.revents & ~POLLIN) flushCaller();
  }
}

void TelnetLine::serviceDeparting() {
  auto now = std::chrono::steady_clock::now();
  char buffer[512];
  std::erase_if(departing_, [&](Departing& d) {
    while (!d.pending.empty()) {
      ssize_t n = ::send(d.fd.get(), d.pending.data(), d.pending.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n < 0 && wouldBlock()) break;
      if (n <= 0) return true;
      d.pending.erase(0, n);
    }
    if (d.pending.empty() && !d.shut) {
      ::shutdown(d.fd.get(), SHUT_WR);
      d.shut = true;
    }
    for (;;) {   // whatever it still says is dropped; its close ends the wait
      ssize_t n = ::recv(d.fd.get(), buffer, sizeof buffer, MSG_DONTWAIT);
      if (n < 0 && wouldBlock()) break;
      if (n <= 0) return true;
    }
    return now >= d.until;
  });
}

void TelnetLine::letGo(UniqueFd fd, std::string pending) {
  if (departing_.size() >= departingRoom) departing_.erase(departing_.begin());
  departing_.push_back({std::move(fd), std::move(pending), false,
                        std::chrono::steady_clock::now() + departingGrace});
  serviceDeparting();
}

void TelnetLine::apply(HayesModem::Effects& fx) {
  // What the modem does of itself is news to a key check's glance, as an arrival is.
  if (!fx.toBoard.empty() || fx.dropCaller || fx.refuseCaller || modem_.timed()) changedByTheBoard();
  if (channelOpen_) boardIn_.add(fx.toBoard);
  if (caller_ && !fx.toCaller.empty()) forCaller(fx.toCaller);
  if ((fx.dropCaller || fx.refuseCaller) && caller_) {
    std::string last = std::move(callerOut_);
    if (fx.refuseCaller) last += "BUSY\r\n";
    callerOut_.clear();
    writeUnsent_ = false;
    greeting_ = false;
    probe_.reset();
    letGo(std::move(caller_), std::move(last));
  }
}

void TelnetLine::callerGone() {
  greeting_ = false;
  probe_.reset();
  caller_.reset();
  callerOut_.clear();
  unsentInSocket_ = 0;
  writeUnsent_ = false;
  modem_.callerLeft();
}

int TelnetLine::readByte() {
  if (boardIn_.empty()) look();
  return boardIn_.take();
}

int TelnetLine::available() {
  look();
  return static_cast<int>(boardIn_.size());
}

// Bytes for the caller wait for their batch; bytes the modem takes as a command are answered at once,
// so such a write marks the input now.
void TelnetLine::write(std::string_view bytes) {
  if (!channelOpen_) return;
  if (caller_ && modem_.takeUntimed(bytes)) {   // a line of text to the caller, as most writes are
    forCaller(bytes);
    writeUnsent_ = true;
  } else {
    HayesModem::Effects& fx = writeEffects_;
    fx.clear();
    modem_.boardWrites(bytes, boardTime(), fx);
    if (!caller_ || fx.toCaller.empty()) {
      // A write of nothing (a colour without ANSI) comes with every line of a listing: the socket is
      // read for it only when something may have arrived.
      if (arrivals_.worthLooking()) readCaller();
      boardIn_.markWrite();
    } else {
      writeUnsent_ = true;
    }
    apply(fx);
  }
  if (batchGathered()) flushOutput();
  waitForRoom();
}

void TelnetLine::discardInput() {
  for (service(); !boardIn_.empty(); service()) boardIn_.clear();
}

// What the socket holds after this came after the write (it was drained as the write was marked), so
// it stays there. The output itself waits for its batch or the board's next wait like any other: a
// reader who drops type-ahead before every message still gets them in a few segments, not one each.
void TelnetLine::discardInputBeforeLastWrite() {
  markUnsentWrite();
  boardIn_.dropBeforeWrite();
}

void TelnetLine::setDtr(bool on) {
  HayesModem::Effects fx;
  modem_.setDtr(on, fx);
  apply(fx);
}

int TelnetLine::modemStatus() {
  look();
  return modemStatus::cts | modemStatus::dsr | (modem_.carrier() ? modemStatus::carrier : 0);
}

bool TelnetLine::lineStatusReady() {
  if (batchGathered()) flushOutput();
  return callerOut_.size() < outputRoom;
}

void TelnetLine::addPollDescriptors(std::vector<pollfd>& fds) {
  if (listener_ && !modem_.waitingForHangUp() && std::chrono::steady_clock::now() >= acceptPausedUntil_)
    fds.push_back({listener_.get(), POLLIN, 0});
  if (caller_) {
    short events = (inputFull() ? 0 : POLLIN) | (callerOut_.empty() ? 0 : POLLOUT);
    // With nothing asked for, a hung-up socket would still wake every poll: leave it out instead.
    if (events) fds.push_back({caller_.get(), events, 0});
  }
  for (auto& d : departing_)
    fds.push_back({d.fd.get(), static_cast<short>(POLLIN | (d.pending.empty() ? 0 : POLLOUT)), 0});
}

// A new caller is taken only when the listener was readable: a failed accept costs the kernel a socket.
void TelnetLine::pollDone(const std::vector<pollfd>& fds) {
  const bool listenerReady = std::any_of(fds.begin(), fds.end(), [&](const pollfd& p) {
    return listener_ && p.fd == listener_.get() && p.revents != 0;
  });
  arrivals_.looking();
  takeIn(true, listenerReady);
  flushOutput();
}

double TelnetLine::secondsToNextDeadline() {
  double next = -1;
  if (double due = modem_.nextDeadline(); due >= 0)
    next = clock_.realSecondsFor(std::max(0.0, due - boardTime()));
  auto now = std::chrono::steady_clock::now();
  auto realDeadline = [&](RealTime until) {
    double left = std::max(0.0, std::chrono::duration<double>(until - now).count());
    next = next < 0 ? left : std::min(next, left);
  };
  if (greeting_) {
    const double left = clock_.realSecondsFor(std::max(0.0, probe_->deadline() - boardTime()));
    next = next < 0 ? left : std::min(next, left);
  }
  for (auto& d : departing_) realDeadline(d.until);
  if (now < acceptPausedUntil_) realDeadline(acceptPausedUntil_);
  return next;
}

bool TelnetLine::hasBufferedInput() { return !boardIn_.empty(); }

// All that a key check's look does something about.
bool TelnetLine::needsLook() {
  return !boardIn_.empty() || !departing_.empty() || modem_.timed() || greeting_ || batchGathered() ||
         arrivals_.worthLooking();
}

}  // namespace orva
