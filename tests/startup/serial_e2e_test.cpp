// The real program on a serial device: a pty with a scripted Hayes modem on its other end, reached
// through a path the test controls, so that the device can be pulled and a new one put in its place.
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/linux/hayes_modem.h"
#include "startup/telnet_board.h"

#ifdef ORVANET_BINARY
namespace {

using orva::HayesModem;
using orva::testing::ansiQuestion;
using orva::testing::patience;
using orva::testing::RunningBoard;
using orva::testing::WallClock;

bool waitUntil(const std::function<bool()>& done) {
  const auto deadline = WallClock::now() + patience;
  while (!done()) {
    if (WallClock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A pty has no modem lines: with a carrier mask of 0 the board takes every call for one with carrier.
void withoutCarrierLine(const std::filesystem::path& home) {
  const auto config = home / "ORVACFG.DAT";
  std::string text = fileText(config);
  const std::size_t label = text.find("Carrier Detect Mask");
  ASSERT_NE(label, std::string::npos);
  const std::size_t value = text.find('=', label) + 2;
  text.replace(value, text.find('\r', value) - value, "0");
  std::ofstream(config, std::ios::binary) << text;
}

// A Hayes modem that never echoes, on the far end of the pty the board opens at path.
class PtyModem {
 public:
  explicit PtyModem(std::filesystem::path path) : path_(std::move(path)) { plugIn(); }
  ~PtyModem() { pull(); }
  PtyModem(const PtyModem&) = delete;
  PtyModem& operator=(const PtyModem&) = delete;

  // A new pty at the path, with a modem just switched on.
  void plugIn() {
    char name[256];
    if (::openpty(&master_, &device_, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
    // The board must not inherit the far end: the device could never go away then.
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(device_, F_SETFD, FD_CLOEXEC);
    // Raw until the board sets its own mode, so that nothing the modem sends is echoed back to it.
    termios mode{};
    ::tcgetattr(device_, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(device_, TCSANOW, &mode);
    std::filesystem::remove(path_);
    std::filesystem::create_symlink(name, path_);
    {
      std::lock_guard lock(mutex_);
      modem_ = HayesModem("CONNECT 14400");
      HayesModem::Effects none;
      modem_.setDtr(true, none);
      fromBoard_.clear();
      toCaller_.clear();
    }
    stop_ = false;
    pump_ = std::thread([this] { pump(); });
  }
  // The device goes away as a pulled adapter does: the pty's far end closes, the path is gone.
  void pull() {
    if (!pump_.joinable()) return;
    stop_ = true;
    pump_.join();
    ::close(master_);
    ::close(device_);
    std::filesystem::remove(path_);
  }
  void ring() {
    std::lock_guard lock(mutex_);
    HayesModem::Effects fx;
    if (!modem_.busy()) modem_.callerArrived(seconds(), fx);
    deliver(fx);
  }
  std::string fromBoard() {
    std::lock_guard lock(mutex_);
    return fromBoard_;
  }
  std::string toCaller() {
    std::lock_guard lock(mutex_);
    return toCaller_;
  }

 private:
  double seconds() const { return std::chrono::duration<double>(WallClock::now() - start_).count(); }

  void pump() {
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      const bool readable = ::poll(&p, 1, 20) > 0 && (p.revents & POLLIN);
      std::lock_guard lock(mutex_);
      HayesModem::Effects fx;
      char buffer[1024];
      const ssize_t n = readable ? ::read(master_, buffer, sizeof buffer) : 0;
      if (n > 0) {
        fromBoard_.append(buffer, static_cast<std::size_t>(n));
        modem_.boardWrites(std::string_view(buffer, static_cast<std::size_t>(n)), seconds(), fx);
      }
      modem_.tick(seconds(), fx);
      deliver(fx);
    }
  }
  void deliver(const HayesModem::Effects& fx) {
    toCaller_ += fx.toCaller;
    if (!fx.toBoard.empty()) (void)!::write(master_, fx.toBoard.data(), fx.toBoard.size());
  }

  std::filesystem::path path_;
  const WallClock::time_point start_ = WallClock::now();
  int master_ = -1, device_ = -1;
  std::mutex mutex_;
  HayesModem modem_{""};
  std::string fromBoard_, toCaller_;
  std::atomic<bool> stop_ = false;
  std::thread pump_;
};

TEST(SerialBoard, APulledDeviceIsWaitedForAndTheBoardAnswersOnceItIsBack) {
  const auto device = std::filesystem::temp_directory_path() / ("orvanet-e2e-modem-" + std::to_string(::getpid()));
  PtyModem modem(device);
  RunningBoard board(withoutCarrierLine, device.string());
  const auto screen = [&] { return fileText(board.home() / "screen.out"); };
  const std::string init = "AT&C1&D2S0=0V1X4\r";
  const std::string waiting = "Waiting for Call";
  ASSERT_TRUE(waitUntil([&] { return modem.fromBoard().find(init) != std::string::npos; })) << modem.fromBoard();
  ASSERT_TRUE(waitUntil([&] { return screen().find(waiting) != std::string::npos; }));

  modem.pull();
  const auto lossLogged = [&] { return fileText(board.home() / "ERROR.LOG").find("Error - 57 at ") != std::string::npos; };
  waitUntil([&] { return lossLogged() || !board.running(); });
  ASSERT_TRUE(board.running()) << "the board ended when its device went away";
  ASSERT_TRUE(lossLogged()) << "the loss goes to the error trap";
  // The board keeps trying meanwhile (at twenty times real time, a pass about every second).
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ASSERT_TRUE(board.running());
  const std::size_t waitsBefore = occurrences(screen(), waiting);

  modem.plugIn();
  ASSERT_TRUE(waitUntil([&] { return modem.fromBoard().find(init) != std::string::npos; })) << modem.fromBoard();
  ASSERT_TRUE(waitUntil([&] { return occurrences(screen(), waiting) > waitsBefore; }));
  modem.ring();
  EXPECT_TRUE(waitUntil([&] { return modem.toCaller().find(ansiQuestion) != std::string::npos; })) << modem.toCaller();
  EXPECT_TRUE(board.running());
  EXPECT_EQ(occurrences(fileText(board.home() / "ERROR.LOG"), "Error -"), 1u) << "waiting for the device logs nothing";
}

}  // namespace
#endif
