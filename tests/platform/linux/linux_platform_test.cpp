#include "platform/linux/linux_platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/dos_error.h"
#include "platform/linux/stream_console.h"
#include "platform/sim/temp_directory.h"
#include "platform/linux/telnet_line.h"
#include "telnet_harness.h"

namespace orva {
namespace {

TEST(LinuxPlatform, ComPortsNamedByTheEnvironment) {
  ::unsetenv("ORVANET_COM2");
  EXPECT_EQ(LinuxPlatform::lineSetting(1 + 1), "/dev/ttyS1");
  ::setenv("ORVANET_COM2", "/dev/ttyUSB0", 1);
  EXPECT_EQ(LinuxPlatform::lineSetting(2), "/dev/ttyUSB0");
  ::setenv("ORVANET_COM2", "", 1);
  EXPECT_EQ(LinuxPlatform::lineSetting(2), "/dev/ttyS1");
  ::unsetenv("ORVANET_COM2");
}

// A platform whose console reads keys from a pipe the test writes into.
struct PipedPlatform {
  PipedPlatform() {
    EXPECT_EQ(::pipe(keys), 0);
    EXPECT_EQ(::pipe(screen), 0);
    platform = std::make_unique<LinuxPlatform>(std::make_unique<StreamConsole>(keys[0], screen[1]));
  }
  ~PipedPlatform() {
    platform.reset();
    for (int fd : {keys[0], keys[1], screen[0], screen[1]})
      if (fd >= 0) ::close(fd);
  }
  void endKeys() {
    ::close(keys[1]);
    keys[1] = -1;
  }
  int keys[2]{-1, -1}, screen[2]{-1, -1};
  std::unique_ptr<LinuxPlatform> platform;
};

// With no ORVANET_COMn the line is the default device, and a failure to open it says so and how to
// choose another.
TEST(LinuxPlatform, ADefaultDeviceThatCannotBeOpenedSaysHowItWasChosen) {
  ::unsetenv("ORVANET_COM4");
  PipedPlatform piped;
  try {
    piped.platform->line(4).open(LineSettings{2400, false, ""});
    GTEST_SKIP() << "/dev/ttyS3 is a serial device here";
  } catch (const DosError& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind("/dev/ttyS3: ", 0), 0u) << text;
    EXPECT_NE(text.find("(ORVANET_COM4 is not set, so COM port 4 is /dev/ttyS3; set ORVANET_COM4 to the modem's "
                        "device (/dev/ttyUSB0) or to telnet:HOST:PORT for the telnet line)"),
              std::string::npos)
        << text;
  }
  ::setenv("ORVANET_COM4", "/dev/no-such-serial-device", 1);
  PipedPlatform chosen;
  try {
    chosen.platform->line(4).open(LineSettings{2400, false, ""});
    ADD_FAILURE() << "opened";
  } catch (const DosError& e) {
    EXPECT_EQ(std::string(e.what()), "/dev/no-such-serial-device: No such file or directory");
  }
  ::unsetenv("ORVANET_COM4");
}

// A board started under a file size limit (ulimit -f, a service's LimitFSIZE) that reaches it takes
// the write's failure as a full disk, instead of being killed by the kernel's signal.
TEST(LinuxPlatform, AFileThatMayGrowNoFurtherIsAFullDisk) {
  PipedPlatform piped;
  TempDirectory dir;
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limited = saved;
  limited.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &limited);
  int number = 0;
  try {
    piped.platform->files().append(dir.path() + "/ERROR.LOG", std::string(3000, 'x'));
  } catch (const DosError& e) {
    number = e.number;
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(number, dosErrors::diskFull);
}

TEST(LinuxPlatform, WaitEndsWithAKeyAndNeverOutlastsItsTime) {
  PipedPlatform piped;
  LinuxPlatform& platform = *piped.platform;
  platform.waitForInput(0.01);  // nothing there: the time is up
  ASSERT_EQ(::write(piped.keys[1], "k", 1), 1);
  platform.waitForInput(1e6);   // would hang the test if the key did not end the wait
  EXPECT_EQ(platform.console().readKey(), 'k');
  ASSERT_EQ(::write(piped.keys[1], "xy", 2), 2);
  platform.waitForInput(1e6);
  EXPECT_EQ(platform.console().readKey(), 'x');
  platform.waitForInput(1e6);   // "y" is buffered already: no sleeping on it
  EXPECT_EQ(platform.console().readKey(), 'y');
  piped.endKeys();
  platform.waitForInput(1e6);   // end of input is input too: the console hears it
  platform.waitForInput(0.01);  // and after that nothing is watched, so only the time ends the wait
  EXPECT_EQ(platform.console().readKey(), -1);
}

// COM3 is a telnet line on a free port, open, with a caller connected to it. The character set is
// chosen, so that the caller rings at once.
struct PipedTelnetPlatform : PipedPlatform {
  explicit PipedTelnetPlatform(const char* charset = "cp437") {
    ::setenv("ORVANET_COM3", "telnet:127.0.0.1:0", 1);
    ::setenv("ORVANET_CHARSET", charset, 1);
    line = dynamic_cast<TelnetLine*>(&platform->line(3));
    ::unsetenv("ORVANET_COM3");
    ::unsetenv("ORVANET_CHARSET");
    if (!line) return;
    line->open(LineSettings{});
    caller = std::make_unique<TestCaller>(line->port());
  }
  // Waits until the caller's ring has reached the line.
  bool rings() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line->available() == 0 && std::chrono::steady_clock::now() < deadline) platform->waitForInput(1);
    return line->available() > 0;
  }
  TelnetLine* line = nullptr;
  std::unique_ptr<TestCaller> caller;
};

TEST(LinuxPlatform, TelnetComPortIsWatchedByTheWait) {
  PipedTelnetPlatform piped;
  TelnetLine* telnetLine = piped.line;
  ASSERT_NE(telnetLine, nullptr);
  ASSERT_TRUE(piped.caller->connected());
  piped.rings();
  EXPECT_EQ(telnetLine->readByte(), 'R');
}

// ORVANET_CHARSET is the telnet line's: a caller is UTF-8 without a probe, and a setting that is
// none stops the board as a line that cannot be opened does.
TEST(LinuxPlatform, TheCharsetSettingReachesTheTelnetLine) {
  PipedTelnetPlatform piped("utf8");
  ASSERT_TRUE(piped.line && piped.caller->connected() && piped.rings());
  piped.line->write("ATA\r");
  EXPECT_NE(piped.line->callerTerminal().find("UTF-8 (ORVANET_CHARSET)"), std::string::npos)
      << piped.line->callerTerminal();

  ::setenv("ORVANET_COM3", "telnet:127.0.0.1:0", 1);
  ::setenv("ORVANET_CHARSET", "latin1", 1);
  PipedPlatform wrong;
  EXPECT_THROW(wrong.platform->line(3), LineSetupError);
  ::unsetenv("ORVANET_COM3");
  ::unsetenv("ORVANET_CHARSET");
}

TEST(LinuxPlatform, GatheredOutputLeavesWhenTheBoardWaitsOrPauses) {
  PipedTelnetPlatform piped;
  LinuxPlatform& platform = *piped.platform;
  TelnetLine* telnetLine = piped.line;
  ASSERT_NE(telnetLine, nullptr);
  TestCaller& caller = *piped.caller;
  ASSERT_TRUE(caller.connected());
  auto boardReads = [&](const std::string& text) {
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (got.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      platform.waitForInput(1);
      for (int b; (b = telnetLine->readByte()) >= 0;) got += static_cast<char>(b);
    }
    return got.find(text) != std::string::npos;
  };
  ASSERT_TRUE(boardReads("RING"));
  telnetLine->write("ATA\r");
  ASSERT_TRUE(boardReads("CONNECT"));

  telnetLine->write("Your name? ");
  platform.console().write("Your name? ");
  caller.take();
  EXPECT_EQ(caller.received().find("Your name? "), std::string::npos) << "gathered while the board writes";
  platform.waitForInput(0.001);
  ASSERT_TRUE(caller.waitFor("Your name? ")) << "the prompt leaves as the board waits for the answer";
  char screen[64];
  ASSERT_EQ(::fcntl(piped.screen[0], F_SETFL, O_NONBLOCK), 0);
  ssize_t n = ::read(piped.screen[0], screen, sizeof screen);
  EXPECT_EQ(std::string(screen, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), "Your name? ");
  caller.send("A");
  ASSERT_TRUE(boardReads("A"));
  telnetLine->write("A");   // the echo, then a pause
  platform.clock().sleep(0.001);
  ASSERT_TRUE(caller.waitFor("Your name? A"));
}

// A key check may skip its look only while nothing can be waiting: a key, a caller's byte, a byte the
// line holds back, a ringing caller each make it look.
TEST(LinuxPlatform, InputMayBeWaitingWheneverAKeyCheckCouldFindSomething) {
  PipedTelnetPlatform piped;
  ASSERT_TRUE(piped.line && piped.caller->connected() && piped.rings());
  LinuxPlatform& platform = *piped.platform;
  TelnetLine* telnetLine = piped.line;
  TestCaller& caller = *piped.caller;
  telnetLine->discardInput();
  EXPECT_TRUE(platform.inputMayBeWaiting()) << "a ringing caller is timed";
  telnetLine->write("ATA\r");
  telnetLine->discardInput();
  // A key check that finds nothing.
  auto checkFindsNothing = [&] {
    while (telnetLine->readByte() >= 0 || platform.console().readKey() >= 0) {
    }
    return !platform.inputMayBeWaiting() && !platform.inputMayBeWaiting();
  };
  auto soonWaiting = [&] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!platform.inputMayBeWaiting() && std::chrono::steady_clock::now() < until) ::usleep(1000);
    return platform.inputMayBeWaiting();
  };
  ASSERT_TRUE(checkFindsNothing());
  ASSERT_EQ(::write(piped.keys[1], "k", 1), 1);
  EXPECT_TRUE(soonWaiting()) << "a key at the console";
  EXPECT_EQ(platform.console().readKey(), 'k');

  ASSERT_TRUE(checkFindsNothing());
  caller.send("yz");
  EXPECT_TRUE(soonWaiting()) << "a byte from the caller";
  EXPECT_EQ(telnetLine->readByte(), 'y');
  EXPECT_TRUE(platform.inputMayBeWaiting()) << "the z waits in the line";
  EXPECT_EQ(telnetLine->readByte(), 'z');

  ASSERT_TRUE(checkFindsNothing());
  platform.clock().sleep(1.1);
  telnetLine->write("+++");
  EXPECT_TRUE(platform.inputMayBeWaiting()) << "the modem times the escape's closing guard";
  platform.clock().sleep(1.1);
  std::string answer;
  for (int b; platform.inputMayBeWaiting() && (b = telnetLine->readByte()) >= 0;) answer += static_cast<char>(b);
  EXPECT_EQ(answer, "OK\r\n");
}

}  // namespace
}  // namespace orva
