// A 50 MB ZMODEM download and a 50 MB upload through the board's telnet line, its relay to the
// transfer driver and the DSZ shim, with lrzsz's rz and sz at the caller's end of a loopback
// connection; beside sz sending the same file to rz over a bare socket pair.
// build/bench/zmodem_bench [megabytes] (default 50). Needs lrzsz.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench_row.h"
#include "platform/linux/callers_end.h"
#include "platform/linux/real_clock.h"
#include "platform/linux/telnet_line.h"
#include "platform/sim/temp_directory.h"
#include "support/free_port.h"

namespace {

using namespace orva;
using namespace orva::bench;
namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

double secondsSince(WallClock::time_point start) {
  return std::chrono::duration<double>(WallClock::now() - start).count();
}

// Runs a shell command in dir with fd as its standard input and output.
pid_t startOn(int fd, const std::string& command, const fs::path& dir) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fd, 0);
    ::dup2(fd, 1);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 2);
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

bool exitedWell(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// sz sends the file to rz over a socket pair: the reference for both directions.
double bareSeconds(const fs::path& from, const std::string& name, const fs::path& to) {
  fs::remove(to / name);
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return 0;
  const auto start = WallClock::now();
  const pid_t sender = startOn(pair[0], "sz -b -q " + name, from);
  const pid_t receiver = startOn(pair[1], "rz -b -q", to);
  ::close(pair[0]);
  ::close(pair[1]);
  const bool ok = exitedWell(sender) & exitedWell(receiver);
  const double seconds = secondsSince(start);
  return ok && fs::file_size(to / name) == fs::file_size(from / name) ? seconds : 0;
}

// The board's telnet line with a caller connected and answered, as the board sees a call up.
class AnsweredLine {
 public:
  explicit AnsweredLine(Clock& clock) : line_(parseTelnetEndpoint("telnet:127.0.0.1:0"), clock) {
    line_.open(LineSettings{});
    caller_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(line_.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(caller_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    if (!boardHears("RING")) return;
    line_.write("ATA\r");
    answered_ = boardHears("CONNECT");
  }
  ~AnsweredLine() { ::close(caller_); }
  bool answered() const { return answered_; }
  TelnetLine& line() { return line_; }
  int caller() const { return caller_; }

 private:
  bool boardHears(const std::string& text) {
    std::string heard;
    const auto deadline = WallClock::now() + std::chrono::seconds(20);
    while (heard.find(text) == std::string::npos && WallClock::now() < deadline) {
      std::vector<pollfd> fds;
      line_.addPollDescriptors(fds);
      ::poll(fds.data(), fds.size(), 50);
      line_.pollDone(fds);
      for (int b; (b = line_.readByte()) >= 0;) heard += static_cast<char>(b);
    }
    return heard.find(text) != std::string::npos;
  }

  TelnetLine line_;
  int caller_ = -1;
  bool answered_ = false;
};

// The board runs the driver on its line while the caller's program runs at the other end.
double throughBoardSeconds(AnsweredLine& call, const std::string& boardCommand, const fs::path& boardDir,
                           const std::string& callerCommand, const fs::path& callerDir) {
  const auto start = WallClock::now();
  int boardStatus = -1;
  std::thread board([&] { boardStatus = call.line().runAttached(boardCommand, boardDir.string()); });
  const int callerStatus = runAtTheCallersEnd(call.caller(), callerCommand, callerDir);
  board.join();
  const double seconds = secondsSince(start);
  return boardStatus == 0 && callerStatus == 0 ? seconds : 0;
}

void printTransferRow(const std::string& figure, std::size_t bytes, double board, double bare) {
  const double rate = board > 0 ? bytes / board : 0, bareRate = bare > 0 ? bytes / bare : 0;
  printRow(figure, format("%.1f MB/s", rate / 1e6), format("%.1f MB/s", bareRate / 1e6),
           format("%.0f%%", bareRate > 0 ? 100 * rate / bareRate : 0), ">= 90% of bare",
           rate > 0 && bareRate > 0 && rate >= 0.9 * bareRate);
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t megabytes = argc > 1 ? static_cast<std::size_t>(std::max(1, std::atoi(argv[1]))) : 50;
  if (std::system("command -v sz >/dev/null && command -v rz >/dev/null") != 0) {
    std::printf("no lrzsz: the transfer rows are not measured\n");
    return 1;
  }
  ::setenv("ORVANET_SHIMS", (fs::path(ORVANET_SOURCE_DIR) / "shims").c_str(), 1);
  orva::TempDirectory boardDir, callerDir, bareDir;
  const fs::path board = boardDir.path(), caller = callerDir.path(), bare = bareDir.path();
  const std::size_t bytes = megabytes << 20;
  {
    std::string data(bytes, '\0');
    std::mt19937 random(14);
    for (char& c : data) c = static_cast<char>(random());
    std::ofstream(board / "DOWN.BIN", std::ios::binary) << data;
    std::ofstream(caller / "UP.BIN", std::ios::binary) << data;
  }

  RealClock clock(1, std::nullopt);
  double down = 0, up = 0;
  {
    AnsweredLine call(clock);
    if (!call.answered()) {
      std::printf("the telnet line never answered\n");
      return 1;
    }
    down = throughBoardSeconds(call, "DSZ CON port 1 handshake both sz -m DOWN.BIN", board, "rz -b -q", caller);
    if (down > 0 && fs::file_size(caller / "DOWN.BIN") != bytes) down = 0;
    up = throughBoardSeconds(call, "DSZ CON port 1 handshake both rz -m UPLOADED.BIN", board, "sz -b -q UP.BIN", caller);
    if (up > 0 && (!fs::exists(board / "UPLOADED.BIN") || fs::file_size(board / "UPLOADED.BIN") != bytes)) up = 0;
  }
  const double bareDown = bareSeconds(board, "DOWN.BIN", bare), bareUp = bareSeconds(caller, "UP.BIN", bare);
  printTransferRow(std::to_string(megabytes) + " MB ZMODEM download", bytes, down, bareDown);
  printTransferRow(std::to_string(megabytes) + " MB ZMODEM upload", bytes, up, bareUp);
  return 0;
}
