// The real program on its built-in telnet line, called over TCP like a sysop's callers would.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#ifdef ORVANET_BINARY
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto patience = std::chrono::seconds(30);
const std::string ansiQuestion = "Would you like Ansi Color/Graphics (ENTER=No)? ";

int freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// One TCP caller. Everything received is kept, telnet negotiation and all.
class Caller {
 public:
  explicit Caller(int port) {
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
      fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<uint16_t>(port));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return;
      ::close(fd_);
      fd_ = -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~Caller() { hangUp(); }
  Caller(const Caller&) = delete;
  Caller& operator=(const Caller&) = delete;

  bool connected() const { return fd_ >= 0; }
  const std::string& received() const { return received_; }
  bool closedByBoard() const { return closed_; }

  // Reads until the text has arrived (true) or the board closed the connection or time ran out.
  bool waitFor(const std::string& text, std::chrono::seconds limit = patience) {
    const auto deadline = Clock::now() + limit;
    while (received_.find(text, 0) == std::string::npos) {
      if (closed_ || !readSome(deadline)) return received_.find(text) != std::string::npos;
    }
    return true;
  }
  // Reads until the board closes the connection (true) or time runs out.
  bool waitForClose(std::chrono::seconds limit = patience) {
    const auto deadline = Clock::now() + limit;
    while (!closed_ && readSome(deadline)) {
    }
    return closed_;
  }
  void type(const std::string& bytes) { (void)!::write(fd_, bytes.data(), bytes.size()); }
  void hangUp() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  bool readSome(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) {
      closed_ = true;
      return false;
    }
    received_.append(buffer, static_cast<size_t>(n));
    return true;
  }

  int fd_ = -1;
  std::string received_;
  bool closed_ = false;
};

// The program in a scratch copy of the starter board, COM1 being the telnet line on a free port.
class RunningBoard {
 public:
  RunningBoard() {
    home_ = fs::temp_directory_path() / ("orvanet-e2e-" + std::to_string(::getpid()));
    fs::remove_all(home_);
    fs::copy(fs::path(ORVANET_SOURCE_DIR) / "starter-board", home_, fs::copy_options::recursive);
    port_ = freePort();
    const std::string com1 = "telnet:127.0.0.1:" + std::to_string(port_);
    const std::string screen = (home_ / "screen.out").string();
    // Everything the child needs is made before the fork.
    std::vector<std::string> environment = {"ORVANET_COM1=" + com1, "ORVANET_CLOCK_RATE=20"};
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      if (entry.rfind("ORVANET_", 0) != 0) environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(ORVANET_BINARY), nullptr};
    pid_ = ::fork();
    if (pid_ == 0) {
      const int in = ::open("/dev/null", O_RDONLY);
      const int out = ::open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(in, 0);
      ::dup2(out, 1);
      ::dup2(out, 2);
      if (::chdir(home_.c_str()) != 0) ::_exit(127);
      ::execve(ORVANET_BINARY, argv, envp.data());
      ::_exit(127);
    }
  }
  ~RunningBoard() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      const auto deadline = Clock::now() + std::chrono::seconds(5);
      while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
          ::kill(pid_, SIGKILL);
          ::waitpid(pid_, nullptr, 0);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    std::error_code ignored;
    fs::remove_all(home_, ignored);
  }
  RunningBoard(const RunningBoard&) = delete;
  RunningBoard& operator=(const RunningBoard&) = delete;

  int port() const { return port_; }
  bool running() { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  fs::path home_;
  int port_ = 0;
  pid_t pid_ = -1;
};

TEST(TelnetBoard, AnswersACallerAndKeepsASecondOneOut) {
  RunningBoard board;

  Caller first(board.port());
  ASSERT_TRUE(first.connected());
  ASSERT_TRUE(first.waitFor(ansiQuestion)) << first.received();
  EXPECT_NE(first.received().find("14400 Baud connection at "), std::string::npos) << first.received();

  // The line is in use: a second caller hears BUSY and is let go.
  {
    Caller second(board.port());
    ASSERT_TRUE(second.connected());
    EXPECT_TRUE(second.waitForClose()) << second.received();
    EXPECT_NE(second.received().find("BUSY"), std::string::npos) << second.received();
  }

  // The first caller never noticed: the board still takes the answer.
  const std::size_t before = first.received().size();
  first.type("N");
  ASSERT_TRUE(first.waitFor("No")) << first.received();
  EXPECT_EQ(first.received().find("BUSY", before), std::string::npos);

  // Once the first caller is gone the board waits again and answers the next one. A caller who
  // comes while the board is still hanging up hears BUSY, or is dropped with the old call, and dials
  // again.
  first.hangUp();
  bool answered = false;
  std::string heard;
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (!answered && Clock::now() < deadline) {
    Caller next(board.port());
    ASSERT_TRUE(next.connected());
    answered = next.waitFor(ansiQuestion);
    heard = next.received();
  }
  EXPECT_TRUE(answered) << heard;
  EXPECT_NE(heard.find("Baud connection at "), std::string::npos) << heard;
  EXPECT_TRUE(board.running());
}

}  // namespace
#endif
