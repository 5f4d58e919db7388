// The real program as a sysop (or a service manager) starts it: its options, and what it says on
// standard error, and how it ends, when it cannot get going.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/free_port.h"

#ifdef ORVANET_BINARY
// Runs the built program as a child process with chosen arguments and environment, then checks how
// it ended, what it printed and which log files it left. Each test makes a ProgramRun, which
// copies the starter board into a scratch directory; run() starts the program there, waits up to a
// time limit and hands back an Ended. Runs of one ProgramRun share that directory, so a file
// changed or removed between two runs is what the second one finds. All of it is compiled only
// where ORVANET_BINARY names the program.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing log fails the comparison
// that follows instead of throwing.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Ended {
  // A program ended by a signal of its own also leaves -1, since only a normal exit sets this
  // field.
  int status = -1;   // the exit status; -1: still running when the time was up (then killed)
  std::string out, err;
};

// The program in its own copy of the starter board (unless there is no board), standard input
// empty, with the given arguments and ORVANET_COM1; killed when it runs longer than `seconds`.
class ProgramRun {
 public:
  ProgramRun() {
    // The process id keeps test processes running side by side apart, the counter the runs within
    // one process.
    home_ = fs::temp_directory_path() / ("orvanet-start-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_));
    // What an earlier process with the same id left must go first: the copy below does not
    // overwrite and would throw on a file that is already there.
    fs::remove_all(home_);
    fs::copy(fs::path(ORVANET_SOURCE_DIR) / "starter-board", home_, fs::copy_options::recursive);
  }
  ~ProgramRun() {
    // With an error code the removal cannot throw, which in a destructor would end the whole test
    // process.
    std::error_code ignored;
    fs::remove_all(home_, ignored);
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  const fs::path& home() const { return home_; }

  Ended run(std::vector<std::string> arguments, const std::string& com1, int seconds,
            const std::vector<std::string>& settings = {}) {
    std::vector<std::string> environment{"ORVANET_COM1=" + com1};
    environment.insert(environment.end(), settings.begin(), settings.end());
    // Inherited ORVANET_ variables are left out, so the shell that runs the tests cannot change
    // the outcome; everything else, such as PATH, is passed on.
    for (char** e = environ; *e != nullptr; ++e)
      if (std::string(*e).rfind("ORVANET_", 0) != 0) environment.emplace_back(*e);
    // These arrays only point into the strings. They are filled once environment and arguments are
    // complete, because a later insertion could move the strings and leave the pointers dangling.
    std::vector<char*> envp, argv;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = ORVANET_BINARY;
    argv.push_back(program.data());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Both files are truncated by the child at each run, so an Ended holds the output of its own
    // run only.
    const std::string out = (home_ / "stdout.txt").string(), err = (home_ / "stderr.txt").string();
    const pid_t pid = ::fork();
    // The child ends with _exit, not exit, so that a failed start does not run the test process's
    // exit handlers or flush its buffers a second time.
    if (pid == 0) {
      ::setsid();
      const int in = ::open("/dev/null", O_RDONLY);
      ::dup2(in, 0);
      ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
      ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      // A failed chdir or execve ends the child with 127, a status no test here expects.
      if (::chdir(home_.c_str()) != 0) ::_exit(127);
      ::execve(program.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
    Ended ended;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    // With WNOHANG, waitpid returns 0 as long as the child runs; any other result leaves the loop.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        // Overwrites the wait status of the kill, so that the line after the loop leaves
        // ended.status at -1.
        status = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (status != -1 && WIFEXITED(status)) ended.status = WEXITSTATUS(status);
    // Read only after the child is gone, when the files are complete. This holds after a timeout
    // too: the tests of a waiting board rely on it.
    ended.out = fileText(out);
    ended.err = fileText(err);
    return ended;
  }

 private:
  static inline int runs_ = 0;
  fs::path home_;
};

TEST(ProgramOptions, HelpAndVersionAnswerAndEndAnUnknownOptionIsAMistake) {
  ProgramRun program;
  const Ended help = program.run({"--help"}, "telnet:127.0.0.1:0", 10);
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 tries only the start of the text, so this asks whether the output begins
  // with the usage line.
  EXPECT_EQ(help.out.rfind("Usage: orvanet [L] [N]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find(std::string(ORVANET_SOURCE_DIR) + "/README.md"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");
  EXPECT_FALSE(fs::exists(program.home() / "STATUS.LOG")) << "no board ran";

  const Ended version = program.run({"--version"}, "telnet:127.0.0.1:0", 10);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "ORVANET v1.54 (ORVA-LNX), Update: 04-02-1994\n");

  const Ended unknown = program.run({"--verbose"}, "telnet:127.0.0.1:0", 10);
  // A mistaken option gives 2, while the failures to get going in the tests below give 1.
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err, "orvanet: unknown option --verbose (orvanet --help shows the usage)\n");
}

// The port is taken by another program: one line on standard error and in ERROR.LOG, and the
// program ends at once with an error, for a service manager to restart it when it will.
TEST(StartUpFailures, AListenerThatCannotBeOpenedEndsTheProgramWithTheAddressAndTheReason) {
  const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, so bind lets the kernel pick a free one; getsockname then reads back which
  // it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(taken, 1), 0);
  socklen_t length = sizeof address;
  ::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string port = std::to_string(ntohs(address.sin_port));

  ProgramRun program;
  // The socket is closed only after the run: closed earlier, it would free the port and the
  // program could open it.
  const Ended ended = program.run({}, "telnet:127.0.0.1:" + port, 30);
  ::close(taken);
  const std::string why = "COM1 cannot be opened: telnet 127.0.0.1:" + port + ": Address already in use";
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.err, "orvanet: " + why + "\n");
  // The console ends its lines with CR LF, standard error with a plain line feed.
  EXPECT_NE(ended.out.find(why + "\r\n"), std::string::npos) << "the console shows it too";
  const std::string log = fileText(program.home() / "ERROR.LOG");
  EXPECT_EQ(log.rfind("Error - 57 at ", 0), 0u) << log;
  EXPECT_NE(log.find(" - ORVA - " + why + "\r\n"), std::string::npos) << log;
}

TEST(StartUpFailures, ACharsetSettingThatIsNoneEndsTheProgramAndNamesTheChoices) {
  ProgramRun program;
  // The setting goes in through the last argument, as run() would drop it from the inherited
  // environment.
  const Ended ended = program.run({}, "telnet:127.0.0.1:0", 30, {"ORVANET_CHARSET=latin1"});
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.err, "orvanet: COM1 cannot be opened: ORVANET_CHARSET is \"latin1\": it is auto, cp437 or utf8\n");
}

TEST(StartUpFailures, AConfigurationErrorIsOneLineOnStandardError) {
  ProgramRun program;
  std::string config = fileText(program.home() / "ORVACFG.DAT");
  const std::size_t speed = config.find("= 19200");
  // Stops here if the text is not found, since replace would throw on npos.
  ASSERT_NE(speed, std::string::npos);
  // The seven characters of "= 19200" go and nothing else, so the rest of the line and its CR LF
  // stay as they were.
  config.replace(speed, 7, "= fast");
  // The unnamed stream is closed at the end of this statement, so the new text is on disk before
  // the program starts.
  std::ofstream(program.home() / "ORVACFG.DAT", std::ios::binary) << config;
  const Ended ended = program.run({}, "telnet:127.0.0.1:0", 30);
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.err, "orvanet: ORVACFG.DAT: block 1 (general settings), entry 14: the port speed \"fast\" is not a number.\n");

  fs::remove(program.home() / "ORVACFG.DAT");
  const Ended missing = program.run({}, "telnet:127.0.0.1:0", 30);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "orvanet: ORVACFG.DAT file not found in " + program.home().string() +
                             ". This file is required to run ORVANET.\n");
}

// A serial device that is not there is waited for: named on standard error with how it was chosen.
TEST(StartUpFailures, ADefaultDeviceThatIsNotThereIsNamedWithHowToChooseAnother) {
  if (fs::exists("/dev/ttyS3")) GTEST_SKIP() << "/dev/ttyS3 is there on this machine";
  ProgramRun program;
  // The argument 4 selects COM port 4, so the address given for COM1 plays no part. ORVANET_COM4
  // is unset because run() filters it out.
  const Ended ended = program.run({"4"}, "telnet:127.0.0.1:0", 4);
  EXPECT_EQ(ended.status, -1) << "still waiting for the device";
  // Comparing the whole text also shows that the message is not repeated during the four seconds
  // of waiting.
  EXPECT_EQ(ended.err,
            "orvanet: COM4 cannot be opened: /dev/ttyS3: No such file or directory (ORVANET_COM4 is not set, so COM "
            "port 4 is /dev/ttyS3; set ORVANET_COM4 to the modem's device (/dev/ttyUSB0) or to telnet:HOST:PORT for "
            "the telnet line)\n");
}

TEST(StartUpFailures, TheConsoleShowsWhereTheBoardListensOnce) {
  ProgramRun program;
  // The port has to be known beforehand, because the expected console line names it.
  const int port = orva::testing::freePort();
  const Ended ended = program.run({}, "telnet:127.0.0.1:" + std::to_string(port), 4);
  EXPECT_EQ(ended.status, -1) << "the board waits for a call";
  EXPECT_NE(ended.out.find("Listening on telnet 127.0.0.1:" + std::to_string(port) + "\r\n"), std::string::npos);
  EXPECT_EQ(ended.err, "");
}

}  // namespace
#endif
