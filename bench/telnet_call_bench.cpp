// The real program on its telnet line, called over loopback as a caller would:
// - CPU of the board waiting for a call for 30 s, then with a caller idle at the main menu for 30 s;
// - the echo of 300 keys typed one by one at the text menu's prompt (a key, then a backspace), median
//   and p99, beside a bare TCP echo server answering the same keys;
// - a 1 MB text file shown with page pausing off while the console paints as usual, beside the same
//   bytes sent in one send over a bare loopback socket;
// - the board's resident memory with the caller on, and its peak over the whole run.
// build/bench/telnet_call_bench [seconds of each idle spell (30)] [megabytes of text (1), for profiling].
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_row.h"
#include "platform/linux/transfer_bytes.h"
#include "startup/telnet_board.h"
#include "users/ada_account.h"

namespace {

using namespace orva::testing;
using namespace orva::bench;
namespace fs = std::filesystem;
using std::chrono::duration;

constexpr int echoKeys = 300;

// Lines of 20 to 79 printable characters, CR LF ended, up to size bytes.
std::string textOf(std::size_t size) {
  std::string text;
  for (unsigned line = 0; text.size() < size; ++line) {
    std::string row = "Line " + std::to_string(line) + ": ";
    for (unsigned c = 0; row.size() < 20 + (line * 37) % 60; ++c) row += static_cast<char>('a' + (line + c) % 26);
    text += row + "\r\n";
  }
  return text;
}

double percent(double part, double whole) { return whole > 0 ? 100 * part / whole : 0; }

double cpuShareOver(pid_t pid, int seconds) {
  const double before = cpuSeconds(pid);
  const auto start = WallClock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return (cpuSeconds(pid) - before) / duration<double>(WallClock::now() - start).count();
}

double quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
}

// Milliseconds from each key to the first byte of its echo.
std::vector<double> echoTimes(Caller& caller) {
  std::vector<double> times;
  for (int i = 0; i < echoKeys; ++i) {
    const std::size_t before = caller.received().size();
    const auto sent = WallClock::now();
    caller.type(i % 2 == 0 ? "a" : "\b");
    if (!caller.waitFor("", before + 1, std::chrono::seconds(5)) && caller.received().size() <= before) break;
    times.push_back(duration<double, std::milli>(WallClock::now() - sent).count());
  }
  return times;
}

// A loopback connection pair: the accepted end and the connecting end, both without Nagle's delay.
struct SocketPair {
  int served = -1, caller = -1;
  SocketPair() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    caller = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(caller, reinterpret_cast<sockaddr*>(&address), length);
    served = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    int on = 1;
    for (int fd : {served, caller}) ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  ~SocketPair() {
    ::close(served);
    ::close(caller);
  }
};

// A bare echo server in a process of its own, as the board is: poll, read, write back.
std::vector<double> bareEchoTimes() {
  SocketPair pair;
  const pid_t server = ::fork();
  if (server == 0) {
    char buffer[256];
    for (ssize_t n; (n = ::read(pair.served, buffer, sizeof buffer)) > 0;)
      if (::write(pair.served, buffer, static_cast<std::size_t>(n)) != n) break;
    ::_exit(0);
  }
  std::vector<double> times;
  char byte;
  for (int i = 0; i < echoKeys; ++i) {
    const auto sent = WallClock::now();
    if (::write(pair.caller, "a", 1) != 1 || ::read(pair.caller, &byte, 1) != 1) break;
    times.push_back(duration<double, std::milli>(WallClock::now() - sent).count());
  }
  ::shutdown(pair.caller, SHUT_WR);
  ::waitpid(server, nullptr, 0);
  return times;
}

double oneBareSendSeconds(const std::string& text) {
  SocketPair pair;
  const auto start = WallClock::now();
  std::thread sender([&] { (void)!::send(pair.served, text.data(), text.size(), MSG_NOSIGNAL); });
  std::vector<char> buffer(1 << 16);
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(pair.caller, buffer.data(), buffer.size());
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  const double seconds = duration<double>(WallClock::now() - start).count();
  sender.join();
  return seconds;
}

// Seconds from the one send of the text to its last byte at the other end, the best of a few.
double bareSendSeconds(const std::string& text) {
  double best = 1e9;
  for (int run = 0; run < 10; ++run) best = std::min(best, oneBareSendSeconds(text));
  return best;
}

// Reads from the board until the prompt has come after at least atLeast bytes, keeping none of them, in
// reads as large as the bare receiver's.
bool readUntilPromptAfter(int fd, std::size_t atLeast, const std::string& prompt) {
  std::vector<char> buffer(1 << 16);
  std::string tail;
  std::size_t got = 0;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 120000) <= 0) return false;
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
    tail.append(buffer.data(), static_cast<std::size_t>(n));
    if (got >= atLeast && tail.find(prompt) != std::string::npos) return true;
    if (tail.size() > prompt.size()) tail.erase(0, tail.size() - prompt.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int idleSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  const std::size_t megabytes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  const std::string text = textOf(megabytes << 20);
  RunningBoard board(
      [&](const fs::path& home) {
        addAda(home);
        std::ofstream(home / "TEXT" / "BIG.TXT", std::ios::binary) << text;
      },
      {}, {}, {"ORVANET_CLOCK_RATE=1"});
  const auto ready = WallClock::now() + patience;
  while (orva::fileBytes(board.home() / "screen.out").find("Waiting for Call") == std::string::npos && WallClock::now() < ready)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

  const std::string idleGoal = "<= 0.05% of a core";
  const double waiting = cpuShareOver(board.pid(), idleSeconds);
  printRow("CPU waiting for a call", format("%.4f%%", 100 * waiting), "-", "-", idleGoal, waiting <= 0.0005);

  Caller caller(board.port());
  Conversation call(caller);
  const bool atMenu = call.answer(ansiQuestion, "N") && call.answer("Please enter your name: ", "ada lovelace;secret\r") &&
                      call.answer("Display User and System Stats (Y/n)? ", "N") && call.sees("MAIN MENU: ");
  if (!atMenu) {
    std::printf("the caller never reached the main menu:\n%s\n", caller.received().c_str());
    return 1;
  }
  const double atMainMenu = cpuShareOver(board.pid(), idleSeconds);
  printRow("CPU with a caller idle at the main menu", format("%.4f%%", 100 * atMainMenu), "-", "-", idleGoal,
           atMainMenu <= 0.0005);
  const long resident = statusKb(board.pid(), "VmRSS");

  if (!(call.answer("MAIN MENU: ", "*") && call.sees("Auto Pause off.") && call.answer("MAIN MENU: ", "T") &&
        call.sees("TEXT MENU: "))) {
    std::printf("the caller never reached the text menu:\n%s\n", caller.received().c_str());
    return 1;
  }
  const std::vector<double> echoes = echoTimes(caller), bareEchoes = bareEchoTimes();
  const double median = quantile(echoes, 0.5), bareMedian = quantile(bareEchoes, 0.5);
  const double p99 = quantile(echoes, 0.99), bareP99 = quantile(bareEchoes, 0.99);
  const bool allEchoed = echoes.size() == echoKeys;
  printRow("echo of 300 keys, median", format("%.3f ms", median), format("%.3f ms", bareMedian),
           format("%.1fx", median / bareMedian), "<= 3x the bare echo", allEchoed && median <= 3 * bareMedian);
  printRow("echo of 300 keys, p99", format("%.3f ms", p99), format("%.3f ms", bareP99), format("%.1fx", p99 / bareP99),
           "<= 1 ms", allEchoed && p99 <= 1);

  // The echoes end with a backspace, so the prompt's input is empty again; the file's own bytes come
  // before the next prompt. The best of five showings.
  double seconds = 1e9;
  bool shown = true;
  for (int run = 0; run < 5 && shown; ++run) {
    const auto start = WallClock::now();
    caller.type("BIG\r");
    shown = readUntilPromptAfter(caller.fd(), text.size(), "TEXT MENU: ");
    seconds = std::min(seconds, duration<double>(WallClock::now() - start).count());
  }
  const double rate = static_cast<double>(text.size()) / seconds, bareRate = text.size() / bareSendSeconds(text);
  printRow("1 MB text file shown, pausing off", format("%.1f MB/s", rate / 1e6), format("%.0f MB/s", bareRate / 1e6),
           format("%.2f%%", percent(rate, bareRate)), ">= 4% of the bare rate", shown && rate >= 0.04 * bareRate);

  printRow("memory: resident with a caller on", format("%.1f MB", resident / 1024.0), "-", "-", "<= 8 MB",
           resident > 0 && resident <= 8 * 1024);
  const long peak = statusKb(board.pid(), "VmHWM");
  printRow("memory: peak over the call (logon hash, echo, text)", format("%.1f MB", peak / 1024.0), "-", "-", "<= 24 MB", peak > 0 && peak <= 24 * 1024);
  return 0;
}
