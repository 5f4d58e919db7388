// The real program on the telnet line: how much CPU it uses waiting for a call, and how fast a caller's
// key comes back as its echo. Run by hand: `make bench` (or build/bench/idle_and_echo_bench [seconds]).
// Goals: idle CPU under 1% of one core; echo within 5 ms median on loopback.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sim/temp_directory.h"
#include "support/free_port.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using orva::testing::freePort;


// A file that can't be opened reads as an empty string, so main can poll the screen file before
// the child has created it.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// User and system time of a process, in clock ticks.
long cpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  // The command name in parentheses may itself hold spaces or a ')', so the split starts after the
  // last ')'. Skipping ") " makes the first word read field 3, which is why i starts there; user
  // time is field 14 and system time field 15.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long user = 0, system = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) user = std::stol(field);
    if (i == 15) {
      system = std::stol(field);
      break;
    }
  }
  return user + system;
}

// One loopback connection that keeps every byte it receives. Nothing is dropped from the front, so
// a size taken earlier stays valid as a starting point for a later search.
class Caller {
 public:
  explicit Caller(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // Without TCP_NODELAY a key could be held back until earlier bytes are acknowledged, and that
    // delay would count as echo time.
    int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  ~Caller() { ::close(fd_); }
  bool connected() const { return connected_; }
  void type(const std::string& keys) { [[maybe_unused]] auto n = ::write(fd_, keys.data(), keys.size()); }
  // Reads until text has come (after the first `from` bytes), or the time is up.
  bool waitFor(const std::string& text, std::size_t from = 0, std::chrono::milliseconds patience = std::chrono::seconds(20)) {
    auto deadline = Clock::now() + patience;
    // Searches the gathered text, not the latest read, so a prompt split over two reads is still
    // found and one already received returns at once.
    while (received_.find(text, from) == std::string::npos) {
      if (Clock::now() > deadline || !readSome(deadline)) return false;
    }
    return true;
  }
  // One poll and at most one read; false means the time ran out, the other end closed or the read
  // failed.
  bool readSome(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{fd_, POLLIN, 0};
    // The clamp matters because a negative timeout makes poll wait without limit; once the
    // deadline has passed, 0 only checks for bytes already there.
    if (::poll(&p, 1, static_cast<int>(std::max<long>(left, 0))) <= 0) return false;
    char buffer[4096];
    ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    received_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  std::size_t size() const { return received_.size(); }

 private:
  int fd_;
  bool connected_ = false;
  std::string received_;
};

}  // namespace

int main(int argc, char** argv) {
  const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 5;
  // Two levels up from this program: build/bench/idle_and_echo_bench leads to build/orvanet,
  // whatever directory it is run from.
  const fs::path binary = fs::canonical("/proc/self/exe").parent_path().parent_path() / "orvanet";
  orva::TempDirectory board;
  board.copyFrom("starter-board");
  const int port = freePort();
  const fs::path screen = fs::path(board.path()) / "screen.out";
  // Built before the fork and kept in a named string because putenv stores the pointer, not a
  // copy; the text must last until execl.
  const std::string com1 = "ORVANET_COM1=telnet:127.0.0.1:" + std::to_string(port);

  pid_t pid = ::fork();
  if (pid == 0) {
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::putenv(const_cast<char*>(com1.c_str()));
    if (::chdir(board.path().c_str()) != 0) ::_exit(127);
    ::execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Start-up work would count as idle CPU, so measuring waits for the waiting screen, for 30 s at
  // most.
  auto deadline = Clock::now() + std::chrono::seconds(30);
  while (fileText(screen).find("Waiting for Call") == std::string::npos && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

  long ticksBefore = cpuTicks(pid);
  auto idleStart = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
  double idleReal = std::chrono::duration<double>(Clock::now() - idleStart).count();
  // Ticks over ticks per second gives seconds: at 100 per second, 3 ticks are 0.03 s, or 0.60% of
  // a 5 s spell.
  double idleCpu = static_cast<double>(cpuTicks(pid) - ticksBefore) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  std::printf("idle at the waiting screen: %.2f%% of one core over %.1f s\n", 100 * idleCpu / idleReal, idleReal);

  Caller caller(port);
  std::vector<double> echoes;
  bool atName = false;
  if (caller.connected() && caller.waitFor("(ENTER=No)? ")) {
    for (int tries = 0; tries < 10 && !atName; ++tries) {  // the question empties the input first
      caller.type("N");
      // Searching from 0 lets a prompt that answers an earlier N end the tries too.
      atName = caller.waitFor("Please enter your name: ", 0, std::chrono::seconds(2));
    }
  }
  if (atName) {
    for (char key : std::string("abcdefghijklmnopqrstuvwxyz")) {
      std::size_t before = caller.size();
      auto sent = Clock::now();
      caller.type(std::string(1, key));
      while (caller.size() == before && caller.readSome(sent + std::chrono::seconds(2))) {
      }
      // A key with no answer within 2 s is left out of the figures.
      if (caller.size() > before) echoes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    }
  }
  if (echoes.empty()) {
    std::printf("echo: no caller reached the name prompt\n");
  } else {
    // Sorting puts the median at size / 2 (index 13 of 26) and the worst last.
    std::sort(echoes.begin(), echoes.end());
    std::printf("key echo over telnet: median %.2f ms, worst %.2f ms (%zu keys)\n", echoes[echoes.size() / 2],
                echoes.back(), echoes.size());
  }
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  return 0;
}
