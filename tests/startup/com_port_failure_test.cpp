#include <gtest/gtest.h>

#include <type_traits>

#include "board/board.h"
#include "board/board_exits.h"
#include "platform/dos_error.h"
#include "platform/sim/sim_platform.h"
#include "platform/sim/sim_stop.h"
#include "platform/sim/temp_directory.h"
#include "startup/start_board.h"
#include "terminal/error_trap.h"

namespace orva {
namespace {

// A serial device that is there but cannot be used (not a tty, unplugged).
class BrokenLine : public NullLine {
 public:
  void open(const LineSettings&) override { throw DosError(dosErrors::deviceIo, "COM1: not a serial device"); }
};

// A serial device that can be pulled out and plugged back in, as a USB adapter can. While it is
// out it cannot be opened, the channel it had open fails at every use (57), and a write to a
// closed channel is 52, as on the real device.
class PullableLine : public SimLine {
 public:
  using SimLine::SimLine;
  void pull() { out_ = true; }
  void plugIn() { out_ = false; }

  void open(const LineSettings& settings) override {
    if (out_) throw DosError(dosErrors::fileNotFound, "COM1: no such device");
    SimLine::open(settings);
  }
  int readByte() override {
    usable();
    return SimLine::readByte();
  }
  int available() override {
    usable();
    return SimLine::available();
  }
  int modemStatus() override {
    usable();
    return SimLine::modemStatus();
  }
  void write(std::string_view bytes) override {
    if (!isOpen()) throw DosError(dosErrors::badFileNumber, "COM1: not open");
    usable();
    SimLine::write(bytes);
  }

 private:
  void usable() const {
    if (out_ && isOpen()) throw DosError(dosErrors::deviceIo, "COM1: device lost");
  }
  bool out_ = false;
};

// A listener the system refuses: waiting cannot mend it.
class RefusedLine : public NullLine {
 public:
  void open(const LineSettings&) override { throw LineSetupError("telnet 127.0.0.1:2323: Address already in use"); }
};

// A serial device not plugged in yet.
class MissingLine : public NullLine {
 public:
  void open(const LineSettings&) override { throw DosError(dosErrors::fileNotFound, "/dev/ttyUSB0: No such file or directory"); }
};

// The telnet line as the sysop would see it named.
class NamedLine : public SimLine {
 public:
  using SimLine::SimLine;
  std::string address() const override { return "telnet 127.0.0.1:2323"; }
};

// Every COM port above 0 is the one line of type L.
template <typename L>
class OneLinePlatform : public SimPlatform {
 public:
  using SimPlatform::SimPlatform;
  Line& line(int comPort) override { return comPort == 0 ? SimPlatform::line(0) : line_; }
  L& theLine() { return line_; }

 private:
  L line_ = makeLine();
  L makeLine() {
    if constexpr (std::is_constructible_v<L, SimClock&>) return L(simClock());
    else return L();
  }
};

class PullableLinePlatform : public SimPlatform {
 public:
  using SimPlatform::SimPlatform;
  Line& line(int comPort) override { return comPort == 0 ? SimPlatform::line(0) : pullable_; }
  PullableLine& pullable() { return pullable_; }

 private:
  PullableLine pullable_{simClock()};
};

class BrokenLinePlatform : public SimPlatform {
 public:
  using SimPlatform::SimPlatform;
  Line& line(int comPort) override { return comPort == 0 ? SimPlatform::line(0) : broken_; }

 private:
  BrokenLine broken_;
};

// Runs the board until the simulated platform stops it: the board may not end by itself.
SimStop runUntilStopped(SimPlatform& platform) {
  try {
    runBoard(platform, "");
    ADD_FAILURE() << "the board ended";
  } catch (const SimStop& stop) {
    return stop;
  }
  return SimStop{SimStop::Reason::passesDone, "the board ended"};
}

TEST(BrokenComPort, ADeviceErrorThatReopeningCannotMendIsFatal) {
  TempDirectory directory;
  BrokenLinePlatform platform(directory.path());
  Board b(platform, "");
  b.config.generalSettings.assign(51, "");
  b.config.comPort = 1;
  EXPECT_THROW(errorTrap(b, dosErrors::deviceIo), RestartBoard);
  EXPECT_NE(platform.files().readAll("ERROR.LOG").find("Error - 57 at "), std::string::npos);
}

TEST(BrokenComPort, EveryPassLogsTheFaultAndTheBoardGoesOn) {
  TempDirectory directory;
  directory.copyFrom("starter-board");
  BrokenLinePlatform platform(directory.path());
  platform.setPassesToRun(2);
  const SimStop stop = runUntilStopped(platform);
  EXPECT_EQ(stop.reason, SimStop::Reason::passesDone) << stop.detail;
  EXPECT_EQ(platform.files().readLines("ERROR.LOG").size(), 2u);
  EXPECT_NE(platform.simConsole().plainText().find("System Error # 57 - System must reset (hang-up) to recover."),
            std::string::npos);
}

TEST(BrokenComPort, TheCauseIsLoggedWithTheTrapsError) {
  TempDirectory directory;
  directory.copyFrom("starter-board");
  BrokenLinePlatform platform(directory.path());
  runUntilStopped(platform);
  EXPECT_EQ(platform.errorLog(),
            (std::vector<std::string>{"COM1 cannot be opened: COM1: not a serial device",
                                      "System Error # 57 - System must reset (hang-up) to recover: COM1: not a serial device"}));
  EXPECT_NE(platform.simConsole().plainText().find("COM1 cannot be opened: COM1: not a serial device\r\n"),
            std::string::npos);
}

// The board stops at once (the service manager restarts it when it will) instead of restarting
// itself for ever; the reason is on the screen, in the log and in ERROR.LOG.
TEST(RefusedComPort, AListenerThatCannotBeOpenedEndsTheBoardWithItsReason) {
  TempDirectory directory;
  directory.copyFrom("starter-board");
  OneLinePlatform<RefusedLine> platform(directory.path());
  platform.setPassesToRun(3);
  EXPECT_EQ(runBoard(platform, ""), 1);
  EXPECT_EQ(platform.passesStarted(), 1);
  const std::string why = "COM1 cannot be opened: telnet 127.0.0.1:2323: Address already in use";
  EXPECT_EQ(platform.errorLog(), std::vector<std::string>{why});
  EXPECT_NE(platform.simConsole().plainText().find(why + "\r\n"), std::string::npos);
  EXPECT_EQ(platform.simConsole().beepCount(), 1);
  const std::vector<std::string> log = platform.files().readLines("ERROR.LOG");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].substr(0, 11), "Error - 57 ");
  const std::string end = " - ORVA - " + why;
  EXPECT_EQ(log[0].substr(log[0].size() - std::min(end.size(), log[0].size())), end);
}

// A device that may yet come is named at every start (the platform's log leaves out the repeats)
// and shown long enough to be read; nothing goes to ERROR.LOG, and the board tries again.
TEST(MissingComPort, TheDeviceIsNamedAndTriedAgainAtEveryStart) {
  TempDirectory directory;
  directory.copyFrom("starter-board");
  OneLinePlatform<MissingLine> platform(directory.path());
  platform.setPassesToRun(2);
  const SimStop stop = runUntilStopped(platform);
  EXPECT_EQ(stop.reason, SimStop::Reason::passesDone) << stop.detail;
  const std::string why = "COM1 cannot be opened: /dev/ttyUSB0: No such file or directory";
  EXPECT_EQ(platform.errorLog(), (std::vector<std::string>{why, why}));
  EXPECT_NE(platform.simConsole().plainText().find(why + "\r\n"), std::string::npos);
  EXPECT_GE(platform.simClock().elapsed(), 2 * 5.0);
  EXPECT_FALSE(platform.files().exists("ERROR.LOG"));
}

// Shown under the banner at the first start only: a board that restarts after every call does not
// say it again.
TEST(ComPort, WhereCallersComeInIsShownOnceAtStart) {
  TempDirectory directory;
  directory.copyFrom("starter-board");
  OneLinePlatform<NamedLine> platform(directory.path());
  platform.setPassesToRun(2);
  // A caller who is answered and hangs up at once: the hang-up starts the second pass.
  platform.theLine().addCaller("CONNECT 2400", 5);
  platform.simClock().schedule(40, [&] { platform.theLine().dropCarrier(); });
  platform.simClock().setLimit(400);
  const SimStop stop = runUntilStopped(platform);
  EXPECT_EQ(stop.reason, SimStop::Reason::timeLimit) << stop.detail;
  EXPECT_EQ(platform.passesStarted(), 2);
  const std::string& screen = platform.simConsole().plainText();
  const std::string shown = "Listening on telnet 127.0.0.1:2323\r\n";
  ASSERT_NE(screen.find(shown), std::string::npos);
  EXPECT_EQ(screen.find(shown), screen.rfind(shown));
  EXPECT_TRUE(platform.errorLog().empty());
}

TEST(PulledComPort, TheBoardWaitsForTheDeviceAndAnswersOnceItIsBack) {
  TempDirectory directory;
  directory.copyFrom("starter-board");
  PullableLinePlatform platform(directory.path());
  PullableLine& line = platform.pullable();
  platform.setPassesToRun(1000);
  // Pulled while the board waits for a call; nobody can call before it is back.
  platform.simClock().schedule(120, [&] { line.pull(); });
  platform.simClock().schedule(300, [&] { line.plugIn(); });
  line.addCaller("CONNECT 2400", 330);
  platform.simClock().setLimit(420);
  const SimStop stop = runUntilStopped(platform);
  EXPECT_EQ(stop.reason, SimStop::Reason::timeLimit) << stop.detail;
  EXPECT_EQ(line.callsAnswered(), 1);
  EXPECT_GT(platform.passesStarted(), 10) << "the board tries again and again while the device is out";
  EXPECT_EQ(platform.files().readLines("ERROR.LOG").size(), 1u) << "the loss is logged once, the wait not at all";
  EXPECT_NE(platform.simConsole().plainText().find("System Error # 57 - System must reset (hang-up) to recover."),
            std::string::npos);
}

}  // namespace
}  // namespace orva
