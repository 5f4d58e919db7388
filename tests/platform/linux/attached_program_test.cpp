#include "platform/linux/attached_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace orva {
namespace {

// A program on a descriptor of the board's (as on a serial device): a pipe it writes into.
class ProgramOnALine : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::pipe(pipe_), 0); }
  void TearDown() override {
    ::close(pipe_[0]);
    ::close(pipe_[1]);
  }
  std::string written() {
    ::close(pipe_[1]);
    pipe_[1] = -1;
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe_[0], buffer, sizeof buffer)) > 0;) {
      text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
  }
  int pipe_[2] = {-1, -1};
  Shell shell_;
  std::string dir_ = std::filesystem::temp_directory_path().string();
};

TEST_F(ProgramOnALine, RunsToItsEndWhileTheCallerStays) {
  AttachedProgram program(shell_, "printf hello; exit 3", dir_, pipe_[1]);
  int looks = 0;
  EXPECT_EQ(program.waitWhileLineUp([&] { return ++looks > 0; }), 3);
  EXPECT_EQ(program.stdio(), -1);
  EXPECT_EQ(written(), "hello");
}

TEST_F(ProgramOnALine, CallerGoneHangsUpAProgramThatWaitsForEver) {
  // The program and what it started (the sleep) are hung up together, whatever time is left.
  AttachedProgram program(shell_, "sleep 600", dir_, pipe_[1]);
  int looks = 0;
  const int status = program.waitWhileLineUp([&] { return ++looks < 3; });
  EXPECT_EQ(status, 128 + SIGHUP);
  EXPECT_GE(looks, 3);
}

TEST_F(ProgramOnALine, AProgramThatIgnoresTheHangUpIsKilled) {
  AttachedProgram program(shell_, "trap '' HUP; sleep 600", dir_, pipe_[1]);
  EXPECT_EQ(program.waitWhileLineUp([] { return false; }), 128 + SIGKILL);
}

}  // namespace
}  // namespace orva
