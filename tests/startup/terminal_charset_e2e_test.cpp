// Callers' terminals against the real program on its telnet line: a real telnet client in a UTF-8
// tmux pane sees the starter board's box drawing where its .ANS files put it and types a message with
// an accent; a pyte terminal that answers the probe as an 8-bit terminal gets the bytes a caller got
// before there was a probe.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/linux/charset_probe.h"
#include "platform/linux/cp437.h"
#include "platform/screen_grid.h"
#include "startup/telnet_board.h"
#include "support/pyte_call.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;
namespace fs = std::filesystem;

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string rightTrimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The rows an .ANS file draws on an empty 80-column screen, as UTF-8, up to its last row with text.
std::vector<std::string> drawnRows(const fs::path& file) {
  orva::ScreenGrid grid;
  grid.feed(fileBytes(file));
  std::vector<std::string> rows;
  for (int row = 1; row <= orva::ScreenGrid::rows; ++row) {
    std::string text;
    for (unsigned char c : grid.rowText(row)) text += orva::cp437ToUtf8(c);
    rows.push_back(rightTrimmed(text));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// Runs a program with the arguments (no shell) in a UTF-8 locale; its standard output, or nothing
// when it failed.
std::optional<std::string> run(const std::vector<std::string>& arguments) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  std::vector<std::string> args = arguments;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::dup2(out[1], 1);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 2);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

bool installed(const char* program) { return run({"sh", "-c", std::string("command -v ") + program}).has_value(); }

// A tmux server of the test's own (its socket in the directory given), with one 80 x 25 pane running
// a command; the pane stays to be read when the command ends.
class TmuxPane {
 public:
  TmuxPane(const fs::path& directory, const std::string& command) : socket_((directory / "tmux.socket").string()) {
    started_ = run({"tmux", "-u", "-S", socket_, "-f", "/dev/null", "new-session", "-d", "-s", "call", "-x", "80", "-y",
                    "25", command, ";", "set-option", "-wg", "remain-on-exit", "on"})
                   .has_value();
  }
  ~TmuxPane() { run({"tmux", "-S", socket_, "kill-server"}); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  bool started() const { return started_; }
  // The pane's rows from the start of its history, blanks at their ends cut.
  std::vector<std::string> rows() const {
    std::vector<std::string> lines;
    std::istringstream text(run({"tmux", "-S", socket_, "capture-pane", "-p", "-t", "call", "-S", "-"}).value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(rightTrimmed(line));
    return lines;
  }
  std::string text() const {
    std::string all;
    for (const std::string& row : rows()) all += row + "\n";
    return all;
  }
  // How often the text (its trailing blanks aside) stands in the pane.
  int count(const std::string& wanted) const {
    const std::string needle = rightTrimmed(wanted), all = text();
    int found = 0;
    for (std::size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++found;
    return found;
  }
  // Waits until the text stands in the pane as often as given.
  bool shows(const std::string& wanted, int times = 1) const {
    const auto deadline = WallClock::now() + patience;
    while (WallClock::now() < deadline) {
      if (count(wanted) >= times) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Types the keys (literally, then ENTER when asked) until the pane changes: a key that comes
  // before the prompt listens is dropped by the board.
  bool type(const std::string& keys, bool enter = false) const {
    for (int attempt = 0; attempt < 5; ++attempt) {
      const std::string before = text();
      if (!keys.empty() && !run({"tmux", "-S", socket_, "send-keys", "-t", "call", "-l", keys})) return false;
      if (enter && !run({"tmux", "-S", socket_, "send-keys", "-t", "call", "Enter"})) return false;
      const auto deadline = WallClock::now() + retypeAfter;
      while (WallClock::now() < deadline) {
        if (text() != before) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return false;
  }
  // Where the rows stand in the pane one after another: the pane's row of the first, or -1.
  int rowOf(const std::vector<std::string>& block) const {
    const std::vector<std::string> pane = rows();
    for (std::size_t top = 0; !block.empty() && top + block.size() <= pane.size(); ++top) {
      bool all = true;
      for (std::size_t i = 0; all && i < block.size(); ++i) all = pane[top + i] == block[i];
      if (all) return static_cast<int>(top);
    }
    return -1;
  }

 private:
  std::string socket_;
  bool started_ = false;
};

bool boardWaits(const RunningBoard& board) {
  const auto deadline = WallClock::now() + patience;
  while (WallClock::now() < deadline) {
    if (fileBytes(board.home() / "screen.out").find("Waiting for Call") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(Utf8Terminal, TelnetInATmuxPaneSeesTheBoxesAndPostsAnAccent) {
  if (!installed("tmux") || !installed("telnet")) GTEST_SKIP() << "tmux or telnet is not installed";
  // The board's clock at the real rate: the probe waits for a real terminal's answers.
  RunningBoard board(addAda, {}, {}, {"ORVANET_CLOCK_RATE=1"});
  ASSERT_TRUE(boardWaits(board));
  TmuxPane pane(board.home(), "telnet 127.0.0.1 " + std::to_string(board.port()));
  ASSERT_TRUE(pane.started());

  ASSERT_TRUE(pane.shows(ansiQuestion)) << pane.text();
  ASSERT_TRUE(pane.type("Y"));
  ASSERT_TRUE(pane.shows("Please enter your name: ")) << pane.text();
  const std::vector<std::string> logon = drawnRows(board.home() / "ID.ANS");
  ASSERT_EQ(logon.front().rfind(" \u2554\u2550\u2550", 0), 0u);
  EXPECT_GE(pane.rowOf(logon), 0) << pane.text();
  ASSERT_TRUE(pane.type("ada lovelace;secret", true));
  ASSERT_TRUE(pane.shows("Display User and System Stats (Y/n)? ")) << pane.text();
  ASSERT_TRUE(pane.type("N"));
  ASSERT_TRUE(pane.shows("MAIN MENU: ")) << pane.text();
  ASSERT_TRUE(pane.type("?"));
  ASSERT_TRUE(pane.shows("MAIN MENU: ", 2)) << pane.text();
  const std::vector<std::string> menu = drawnRows(board.home() / "MM.ANS");
  ASSERT_NE(menu[1].find("\u2551"), std::string::npos);
  EXPECT_GE(pane.rowOf(menu), 0) << pane.text();

  ASSERT_TRUE(pane.type("A"));
  ASSERT_TRUE(pane.shows("General Discussion [A]: ")) << pane.text();
  ASSERT_TRUE(pane.type("P"));
  ASSERT_TRUE(pane.shows("To  : ")) << pane.text();
  ASSERT_TRUE(pane.type("", true));
  ASSERT_TRUE(pane.shows("Subj: ")) << pane.text();
  ASSERT_TRUE(pane.type("caf\u00e9", true));
  ASSERT_TRUE(pane.shows("Correct (Y/n/abort)? ")) << pane.text();
  ASSERT_TRUE(pane.type("Y"));
  ASSERT_TRUE(pane.shows("ANSI Screen Editor (N/y)? ")) << pane.text();
  ASSERT_TRUE(pane.type("N"));
  ASSERT_TRUE(pane.shows("1  : ")) << pane.text();
  ASSERT_TRUE(pane.type("Un caf\u00e9 cr\u00e8me, \u00bd \u20ac", true));
  ASSERT_TRUE(pane.shows("2  : ")) << pane.text();
  ASSERT_TRUE(pane.type("", true));
  ASSERT_TRUE(pane.shows("LINE EDITOR: ")) << pane.text();
  ASSERT_TRUE(pane.type("S"));
  ASSERT_TRUE(pane.shows("Message 1 saved.")) << pane.text();

  const std::string stored = fileBytes(board.home() / "MSGS" / "MBA" / "MSG00001");
  EXPECT_NE(stored.find("Un caf\x82 cr\x8a" "me, \xab ?"), std::string::npos) << stored;
  EXPECT_NE(stored.find("Subj: Caf\x82\r\n"), std::string::npos) << stored;

  ASSERT_TRUE(pane.shows("General Discussion [A]: ", 2)) << pane.text();
  const std::string body = "Un caf\u00e9 cr\u00e8me, \u00bd ?", subject = "Subj: Caf\u00e9";
  const int bodies = pane.count(body), subjects = pane.count(subject);
  EXPECT_GE(bodies, 1) << "the echo of what was typed";
  ASSERT_TRUE(pane.type("F"));
  ASSERT_TRUE(pane.shows("Start at Message #: ")) << pane.text();
  ASSERT_TRUE(pane.type("", true));
  ASSERT_TRUE(pane.shows("MESSAGE READ: ")) << pane.text();
  EXPECT_TRUE(pane.shows(body, bodies + 1)) << "the message read back\n" << pane.text();
  EXPECT_TRUE(pane.shows(subject, subjects + 1)) << pane.text();
  ASSERT_TRUE(pane.type("Q"));
  ASSERT_TRUE(pane.shows("MAIN MENU: ", 3)) << pane.text();
  ASSERT_TRUE(pane.type("G"));
  ASSERT_TRUE(pane.shows("(N/y/abort)? ")) << pane.text();
  ASSERT_TRUE(pane.type("N"));
  EXPECT_TRUE(pane.shows("Connection closed by foreign host.")) << pane.text();

  // The sysop saw what the line made of the terminal.
  const std::string screen = fileBytes(board.home() / "screen.out");
  EXPECT_TRUE(std::regex_search(screen, std::regex("Terminal: [A-Za-z0-9-]+, 80 x 25, UTF-8 \\(detected\\)"))) << screen;
}

// Every run of digits (the clock, the date, the time left) as one "#": two calls on two boards are
// otherwise the same.
std::string withoutNumbers(const std::string& text) { return std::regex_replace(text, std::regex("[0-9]+"), "#"); }

// The same call twice with pyte: on a board whose line is told every caller is CP437, the line as
// before there was a probe, and on one that probes, with a terminal answering as an 8-bit one. After
// the probe's question and its blanks the second hears what the first heard, byte for byte.
TEST(EightBitTerminal, AnsweringTheProbeGetsTheBytesOfACallWithoutIt) {
  const std::vector<Step> steps = {{ansiQuestion, "Y"},
                                   {"Please enter your name: ", "ada lovelace;secret\r"},
                                   {" (Y/n)? ", "N"},
                                   {"MAIN MENU: ", "G"},
                                   {"(N/y/abort)? ", "N"}};
  // A slower clock than the tests' own: the probe's patience is then 750 ms of real time, plenty
  // for the emulator's answers.
  RunningBoard before(addAda, {}, {}, {"ORVANET_CHARSET=cp437", "ORVANET_CLOCK_RATE=2"});
  const fs::path beforeDumps = before.home() / "screen-at-step-";
  std::string report;
  ASSERT_TRUE(callWithPyte(before.port(), beforeDumps, steps, report)) << report;

  RunningBoard probed(addAda, {}, {}, {"ORVANET_CLOCK_RATE=2"});
  const fs::path probedDumps = probed.home() / "screen-at-step-";
  ASSERT_TRUE(callWithPyte(probed.port(), probedDumps, steps, report, true)) << report;

  const std::string today = fileBytes(beforeDumps.string() + "stream");
  const std::string heard = fileBytes(probedDumps.string() + "stream");
  ASSERT_NE(today.find("\xc9\xcd\xcd\xcd"), std::string::npos) << "the logon screen's own bytes";
  const std::string probe = std::string(orva::CharsetProbe::question) + "\b\b\b   \b\b\b";
  ASSERT_EQ(heard.substr(0, probe.size()), probe);
  EXPECT_EQ(withoutNumbers(heard.substr(probe.size())), withoutNumbers(today));
  for (std::size_t step = 1; step <= steps.size(); ++step) {
    std::vector<std::string> a = screenAt(beforeDumps, step), b = screenAt(probedDumps, step);
    for (auto* screen : {&a, &b})
      for (std::string& row : *screen) row = withoutNumbers(row);
    EXPECT_EQ(a, b) << "step " << step;
  }
  EXPECT_NE(fileBytes(probed.home() / "screen.out").find("Terminal: no type given, CP437 (detected)"), std::string::npos);
}

}  // namespace
#endif
