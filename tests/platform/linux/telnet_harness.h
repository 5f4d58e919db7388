#pragma once
// Real loopback sockets against a TelnetLine on a free port, with a board clock the test moves.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "manual_clock.h"
#include "platform/linux/telnet_line.h"

namespace orva {

inline std::string telnetCommand(unsigned char verb, unsigned char option) {
  return {static_cast<char>(telnet::iac), static_cast<char>(verb), static_cast<char>(option)};
}

// One TCP caller; whatever arrives is kept, negotiation and all.
class TestCaller {
 public:
  // A receive buffer given makes a caller whose end holds little of what it does not read.
  explicit TestCaller(int port, int receiveBuffer = 0) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~TestCaller() { hangUp(); }
  TestCaller(const TestCaller&) = delete;
  TestCaller& operator=(const TestCaller&) = delete;

  bool connected() const { return connected_; }
  int fd() const { return fd_; }
  void send(const std::string& bytes) { ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), (ssize_t)bytes.size()); }
  void hangUp() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // Takes in what has arrived, without waiting.
  void take() {
    char buffer[4096];
    while (fd_ >= 0 && !closed_) {
      ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n < 0) return;
      if (n == 0) closed_ = true;
      else received_.append(buffer, n);
    }
  }
  // Waits, on its own, for a text or the end (for callers on a thread of their own).
  bool waitFor(const std::string& text, bool orClose = false) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      take();
      if (received_.find(text) != std::string::npos || (orClose && closed_)) return true;
      if (closed_ || std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{fd_, POLLIN, 0};
      ::poll(&p, 1, 100);
    }
  }
  bool closed() const { return closed_; }
  const std::string& received() const { return received_; }
  void forget() { received_.clear(); }

 private:
  int fd_ = -1;
  bool connected_ = false;
  bool closed_ = false;
  std::string received_;
};

// The line with the character set chosen, so that a caller rings at once; the tests of what the
// line finds out about a caller's terminal choose "auto".
class TelnetLineTest : public ::testing::Test {
 protected:
  explicit TelnetLineTest(const std::string& text = "telnet:127.0.0.1:0", CharsetSetting charset = CharsetSetting::cp437)
      : line(parseTelnetEndpoint(text), clock, nullptr, charset) {}
  void SetUp() override {
    line.open(LineSettings{});
    ASSERT_GT(line.port(), 0);
  }

  // One round as the board's wait does it: poll the line (and the callers' sockets), let it work,
  // then the board reads what it was given.
  void pump(std::vector<TestCaller*> callers = {}) {
    std::vector<pollfd> fds;
    line.addPollDescriptors(fds);
    for (auto* c : callers)
      if (c->fd() >= 0 && !c->closed()) fds.push_back({c->fd(), POLLIN, 0});
    ::poll(fds.data(), fds.size(), line.hasBufferedInput() ? 0 : 20);
    line.pollDone(fds);
    for (int b; (b = line.readByte()) >= 0;) board += static_cast<char>(b);
    for (auto* c : callers) c->take();
  }
  // Pumps until done() holds; false after a generous while.
  bool until(const std::function<bool()>& done, std::vector<TestCaller*> callers = {}) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pump(callers);
    }
    return true;
  }
  bool boardGot(const std::string& text, std::vector<TestCaller*> callers = {}) {
    return until([&] { return board.find(text) != std::string::npos; }, callers);
  }
  bool callerGot(TestCaller& caller, const std::string& text) {
    return until([&] { return caller.received().find(text) != std::string::npos; }, {&caller});
  }
  bool callerClosed(TestCaller& caller) {
    return until([&] { return caller.closed(); }, {&caller});
  }
  bool carrier() { return (line.modemStatus() & modemStatus::carrier) != 0; }
  // A caller rings and the board answers.
  void answer(TestCaller& caller) {
    ASSERT_TRUE(caller.connected());
    ASSERT_TRUE(boardGot("RING\r\n", {&caller}));
    line.write("ATA\r");
    ASSERT_TRUE(boardGot("CONNECT 14400\r\n", {&caller}));
    ASSERT_TRUE(carrier());
    board.clear();
  }

  ManualClock clock;
  TelnetLine line;
  std::string board;   // everything the board has read
};

}  // namespace orva
