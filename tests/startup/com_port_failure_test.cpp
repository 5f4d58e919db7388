#include <gtest/gtest.h>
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
  try {
    runBoard(platform, "");
    FAIL() << "the board ended";
  } catch (const SimStop& stop) {
    EXPECT_EQ(stop.reason, SimStop::Reason::passesDone) << stop.detail;
  }
  EXPECT_EQ(platform.files().readLines("ERROR.LOG").size(), 2u);
  EXPECT_NE(platform.simConsole().plainText().find("System Error # 57 - System must reset (hang-up) to recover."),
            std::string::npos);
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
  try {
    runBoard(platform, "");
    FAIL() << "the board ended";
  } catch (const SimStop& stop) {
    EXPECT_EQ(stop.reason, SimStop::Reason::timeLimit) << stop.detail;
  }
  EXPECT_EQ(line.callsAnswered(), 1);
  EXPECT_GT(platform.passesStarted(), 10) << "the board tries again and again while the device is out";
  EXPECT_EQ(platform.files().readLines("ERROR.LOG").size(), 1u) << "the loss is logged once, the wait not at all";
  EXPECT_NE(platform.simConsole().plainText().find("System Error # 57 - System must reset (hang-up) to recover."),
            std::string::npos);
}

}  // namespace
}  // namespace orva
