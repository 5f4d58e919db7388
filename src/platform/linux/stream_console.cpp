#include "platform/linux/stream_console.h"

#include <unistd.h>

#include <cerrno>

#include "platform/linux/write_all.h"

namespace orva {

namespace {
constexpr std::size_t outputBatch = 4096;
}  // namespace

StreamConsole::StreamConsole(int inputFd, int outputFd) : in_(inputFd), out_(outputFd) { arrivals_.watch(in_); }

StreamConsole::~StreamConsole() {
  flushOutput();
  setArrivalSignal(in_, false);   // the input may be shared with whoever started the board
}

void StreamConsole::readAvailable() {
  if (eof_ || !arrivals_.worthLooking()) return;
  arrivals_.looking();
  takeIn();
}

// Everything there is, up to the end of input: what is left behind raises no signal of its own.
void StreamConsole::takeIn() {
  pollfd probe{in_, POLLIN, 0};
  while (!eof_ && ::poll(&probe, 1, 0) > 0) takeSome();
}

void StreamConsole::takeSome() {
  char buffer[4096];
  ssize_t n = ::read(in_, buffer, sizeof buffer);
  if (n < 0) {
    if (errno != EINTR && errno != EAGAIN) eof_ = true;  // an unreadable input gives no more keys either
    return;
  }
  if (n == 0) {
    eof_ = true;
    return;
  }
  for (ssize_t i = 0; i < n; ++i) {
    auto byte = static_cast<unsigned char>(buffer[i]);
    if (byte == '\n') {
      if (!lastWasCr_) keys_.push_back('\r');
    } else {
      keys_.push_back(byte);
    }
    lastWasCr_ = byte == '\r';
  }
}

int StreamConsole::readKey() {
  if (keys_.empty()) readAvailable();
  if (keys_.empty()) return -1;
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

void StreamConsole::write(std::string_view bytes) {
  grid_.feed(bytes);
  unsent_ += bytes;
  if (unsent_.size() >= outputBatch) flushOutput();
}

void StreamConsole::flushOutput() {
  if (unsent_.empty()) return;
  writeAll(out_, unsent_);
  unsent_.clear();
}

void StreamConsole::beep() {
  unsent_ += '\a';
  flushOutput();
}

void StreamConsole::addPollDescriptors(std::vector<pollfd>& fds) {
  if (!eof_) fds.push_back(pollfd{in_, POLLIN, 0});
}

void StreamConsole::pollDone(const std::vector<pollfd>& fds) {
  for (const pollfd& p : fds)
    if (p.fd == in_ && p.revents) {
      arrivals_.looking();
      takeIn();
    }
}

}  // namespace orva
