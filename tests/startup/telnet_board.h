#pragma once
// The real program on its built-in telnet line, and callers who reach it over TCP as a sysop's
// callers would. Only for builds that know where the program is (ORVANET_BINARY).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/free_port.h"

#ifdef ORVANET_BINARY
extern char** environ;

namespace orva::testing {

using WallClock = std::chrono::steady_clock;

inline constexpr auto patience = std::chrono::seconds(30);
inline const std::string ansiQuestion = "Would you like Ansi Color/Graphics (ENTER=No)? ";
// How long a caller waits for the echo of a key before taking it for lost and typing it again. A key
// the board did take but echoes later (a loaded machine, a sanitizer build) would go to the next
// prompt if typed twice, so this is long; the board's idle limit at the test clock rate is longer still.
inline constexpr auto retypeAfter = std::chrono::seconds(6);


// One TCP caller. Everything received is kept, telnet negotiation and all.
class Caller {
 public:
  explicit Caller(int port) {
    const auto deadline = WallClock::now() + patience;
    while (WallClock::now() < deadline) {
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
  int fd() const { return fd_; }   // for a transfer program at the caller's end
  const std::string& received() const { return received_; }
  bool closedByBoard() const { return closed_; }

  // Reads until the text has arrived (true) or the board closed the connection or time ran out.
  bool waitFor(const std::string& text, std::chrono::seconds limit = patience) { return waitFor(text, 0, limit); }
  // The same for text that arrives at or after the offset into received().
  bool waitFor(const std::string& text, std::size_t from, std::chrono::seconds limit = patience) {
    const auto deadline = WallClock::now() + limit;
    while (received_.find(text, from) == std::string::npos) {
      if (closed_ || !readSome(deadline)) return received_.find(text, from) != std::string::npos;
    }
    return true;
  }
  // Reads until more has arrived (true) or the board closed the connection or time ran out.
  bool waitForMore(std::chrono::seconds limit = patience) {
    const std::size_t before = received_.size();
    const auto deadline = WallClock::now() + limit;
    while (received_.size() == before && !closed_ && readSome(deadline)) {
    }
    return received_.size() > before;
  }
  // Reads until the board closes the connection (true) or time runs out.
  bool waitForClose(std::chrono::seconds limit = patience) {
    const auto deadline = WallClock::now() + limit;
    while (!closed_ && readSome(deadline)) {
    }
    return closed_;
  }
  void type(const std::string& bytes) { (void)!::write(fd_, bytes.data(), bytes.size()); }
  // Sends a stream as fast as the board takes it, reading what the board says meanwhile, as a
  // terminal program does; false when the board closed the connection or stopped taking it.
  bool typeWhileListening(const std::string& bytes, std::chrono::seconds limit = patience) {
    const auto deadline = WallClock::now() + limit;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - WallClock::now()).count();
      if (left <= 0 || closed_ || fd_ < 0) return false;
      pollfd p{fd_, POLLIN | POLLOUT, 0};
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
      if (p.revents & (POLLIN | POLLHUP | POLLERR)) readSome(deadline);
      if (!closed_ && (p.revents & POLLOUT)) {
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) sent += static_cast<std::size_t>(n);
      }
    }
    return true;
  }
  // A prompt empties the input before it reads, so keys that arrive before that are lost: they are typed
  // again until the board echoes something (a bell after the prompt is no echo). False when it never does.
  bool typeUntilEchoed(const std::string& bytes) {
    for (int attempt = 0; attempt < 10; ++attempt) {
      const std::size_t before = received_.size();
      type(bytes);
      const auto deadline = WallClock::now() + retypeAfter;
      auto echoed = [&] { return received_.find_first_not_of('\a', before) != std::string::npos; };
      while (!echoed() && !closed_ && readSome(deadline)) {
      }
      if (echoed()) return true;
    }
    return false;
  }
  void hangUp() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  bool readSome(WallClock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - WallClock::now()).count();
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

// Prompts answered in order: each is looked for after the one answered before.
class Conversation {
 public:
  explicit Conversation(Caller& caller) : caller_(caller) {}
  // Types the keys once the prompt has come, again until the board echoes them.
  bool answer(const std::string& prompt, const std::string& keys) {
    return reached(prompt) && caller_.typeUntilEchoed(keys);
  }
  // Types the keys once, the instant the prompt's last byte has arrived.
  bool answerAtOnce(const std::string& prompt, const std::string& keys) {
    if (!reached(prompt)) return false;
    caller_.type(keys);
    return true;
  }
  bool sees(const std::string& text) { return caller_.waitFor(text, from_); }

 private:
  bool reached(const std::string& prompt) {
    if (!caller_.waitFor(prompt, from_)) return false;
    from_ = caller_.received().find(prompt, from_) + prompt.size();
    return true;
  }

  Caller& caller_;
  std::size_t from_ = 0;
};

// Dials until the board answers with its first question: by then it is done with the call before,
// its files written. A caller who comes while the board is still hanging up waits until it has, or
// hears BUSY or is dropped with the old call and dials again. What the answered call heard; after a
// minute, what the last attempt heard and false.
struct Redial {
  bool answered = false;
  std::string heard;
};
inline Redial dialUntilAnswered(int port) {
  Redial result;
  const auto deadline = WallClock::now() + std::chrono::seconds(60);
  while (!result.answered && WallClock::now() < deadline) {
    Caller next(port);
    if (!next.connected()) break;
    result.answered = next.waitFor(ansiQuestion);
    result.heard = next.received();
  }
  return result;
}

// The sanitizers' first check of a type (a virtual call, a cast) needs descriptors of their own, which a
// program held to a tiny descriptor limit has not got: such a build cannot be tried at one.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool sanitizedProgram = true;
#else
inline constexpr bool sanitizedProgram = false;
#endif

// Dials until the board asks its first question, as dialUntilAnswered does; the caller who got it, or
// nothing after a minute.
inline std::unique_ptr<Caller> answeredCaller(int port) {
  const auto deadline = WallClock::now() + std::chrono::seconds(60);
  while (WallClock::now() < deadline) {
    auto caller = std::make_unique<Caller>(port);
    if (!caller->connected()) break;
    if (caller->waitFor(ansiQuestion)) return caller;
  }
  return nullptr;
}

// The program that runs and the board whose copy it runs in: the build's own and the repository's
// starter board unless an installed one is tried.
struct BoardOrigin {
  std::string program = ORVANET_BINARY;
  std::filesystem::path starterBoard = std::filesystem::path(ORVANET_SOURCE_DIR) / "starter-board";
};

// The program in a scratch copy of the starter board, COM1 being the telnet line on a free port
// unless com1 names another line, with no terminal: standard input is /dev/null and the program has a
// session of its own, as under a service manager. prepare may put files into the board's directory
// before the program starts; settings ("ORVANET_CLOCK_RATE=100") replace the test's own. Standard
// error goes to the screen's file too, or with errorsApart to a pipe that standardError() reads: a
// board held to a file size limit can write to no file.
class RunningBoard {
 public:
  explicit RunningBoard(const std::function<void(const std::filesystem::path& home)>& prepare = {},
                        std::string com1 = {}, const BoardOrigin& origin = {},
                        const std::vector<std::string>& settings = {}, bool errorsApart = false) {
    static int boards = 0;
    home_ = std::filesystem::temp_directory_path() /
            ("orvanet-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++boards));
    std::filesystem::remove_all(home_);
    std::filesystem::copy(origin.starterBoard, home_, std::filesystem::copy_options::recursive);
    if (prepare) prepare(home_);
    if (com1.empty()) {
      port_ = freePort();
      com1 = "telnet:127.0.0.1:" + std::to_string(port_);
    }
    const std::string screen = (home_ / "screen.out").string();
    // Everything the child needs is made before the fork.
    std::vector<std::string> environment = settings;
    for (const std::string& own : {"ORVANET_COM1=" + com1, std::string("ORVANET_CLOCK_RATE=20")}) {
      const std::string name = own.substr(0, own.find('=') + 1);
      if (std::none_of(settings.begin(), settings.end(), [&](const std::string& s) { return s.rfind(name, 0) == 0; }))
        environment.push_back(own);
    }
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      if (entry.rfind("ORVANET_", 0) != 0) environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = origin.program;
    char* const argv[] = {program.data(), nullptr};
    int errors[2] = {-1, -1};
    if (errorsApart && ::pipe2(errors, O_CLOEXEC) != 0) errors[0] = errors[1] = -1;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setsid();
      const int in = ::open("/dev/null", O_RDONLY);
      const int out = ::open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(in, 0);
      ::dup2(out, 1);
      ::dup2(errors[1] >= 0 ? errors[1] : out, 2);
      ::close_range(3, ~0U, 0);   // nothing of the test's own: the program's descriptors are its own
      if (::chdir(home_.c_str()) != 0) ::_exit(127);
      ::execve(program.c_str(), argv, envp.data());
      ::_exit(127);
    }
    if (errors[1] >= 0) ::close(errors[1]);
    errors_ = errors[0];
    if (errors_ >= 0) ::fcntl(errors_, F_SETFL, O_NONBLOCK);
  }
  ~RunningBoard() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      const auto deadline = WallClock::now() + std::chrono::seconds(5);
      while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (WallClock::now() > deadline) {
          ::kill(pid_, SIGKILL);
          ::waitpid(pid_, nullptr, 0);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    if (errors_ >= 0) ::close(errors_);
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }
  RunningBoard(const RunningBoard&) = delete;
  RunningBoard& operator=(const RunningBoard&) = delete;

  // Sends the program a signal and waits for its end: the wait status (WCOREDUMP: it left a core). A
  // program still running after the patience is killed, which the status then tells.
  int killWith(int signal) {
    int status = 0;
    if (pid_ > 0 && ::kill(pid_, signal) == 0) {
      const auto deadline = WallClock::now() + patience;
      while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (WallClock::now() > deadline) {
          ::kill(pid_, SIGKILL);
          ::waitpid(pid_, &status, 0);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    pid_ = -1;
    return status;
  }

  // Sets the running program's soft limit of a resource (RLIMIT_FSIZE, RLIMIT_NOFILE), at most its
  // hard limit, as a sysop's prlimit would; false when that fails.
  bool limit(__rlimit_resource resource, rlim_t soft) {
    rlimit current{};
    if (::prlimit(pid_, resource, nullptr, &current) != 0) return false;
    current.rlim_cur = std::min(soft, current.rlim_max);
    return ::prlimit(pid_, resource, &current, nullptr) == 0;
  }

  // What the program wrote to its standard error so far (errorsApart).
  const std::string& standardError() {
    char buffer[4096];
    ssize_t n;
    while (errors_ >= 0 && (n = ::read(errors_, buffer, sizeof buffer)) > 0) errorText_.append(buffer, static_cast<std::size_t>(n));
    return errorText_;
  }

  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  const std::filesystem::path& home() const { return home_; }
  bool running() { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  std::filesystem::path home_;
  int port_ = 0;
  pid_t pid_ = -1;
  int errors_ = -1;
  std::string errorText_;
};

}  // namespace orva::testing
#endif
