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

}  // namespace
}  // namespace orva
