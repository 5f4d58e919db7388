#include "platform/linux/stream_console.h"

#include <unistd.h>

#include <cerrno>

#include "platform/linux/write_all.h"

namespace orva {

void StreamConsole::readAvailable() {
  if (eof_) return;
  pollfd probe{in_, POLLIN, 0};
  if (::poll(&probe, 1, 0) <= 0) return;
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
  writeAll(out_, bytes);
}

void StreamConsole::beep() { writeAll(out_, "\a"); }

void StreamConsole::addPollDescriptors(std::vector<pollfd>& fds) {
  if (!eof_) fds.push_back(pollfd{in_, POLLIN, 0});
}

void StreamConsole::pollDone(const std::vector<pollfd>& fds) {
  for (const pollfd& p : fds)
    if (p.fd == in_ && p.revents) readAvailable();
}

}  // namespace orva
