#include "platform/linux/attached_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sim/temp_directory.h"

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

// On a device the board cannot relay, the device's counters tell whether a transfer moves its file:
// a count that stays put for the watch's time hangs the program up, one that keeps changing (even
// wrapping round) lets it run to its end.
TEST_F(ProgramOnALine, AStallWatchHangsUpATransferWhoseCountStaysPut) {
  struct Case {
    const char* what;
    std::function<std::uint64_t(int)> count;   // by the look
    int status;
  };
  const Case cases[] = {
      {"a count that never moves", [](int) { return std::uint64_t{153}; }, 128 + SIGHUP},
      {"a count that stops", [](int look) { return std::uint64_t(std::min(look, 3)); }, 128 + SIGHUP},
      {"a count that keeps moving, and wraps", [](int look) { return std::uint64_t(look % 2 ? 4294967295u : 0u); }, 0},
  };
  for (const Case& c : cases) {
    AttachedProgram program(shell_, "sleep 2", dir_, pipe_[1]);
    StallWatch stall(0.4);
    int looks = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(program.waitWhileLineUp([&] { return !stall.stalled(c.count(++looks)); }), c.status) << c.what;
    if (c.status != 0) {
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1800)) << c.what;
    }
  }
}

// The shell a command runs under ends at the hang-up, but a program it started that cleans up on
// the hang-up (the transfer driver removing a half-received file) is let finish within the grace.
TEST_F(ProgramOnALine, WhatTheProgramStartedFinishesItsHangUp) {
  TempDirectory scratch;
  const std::filesystem::path dir = scratch.path();
  std::ofstream(dir / "CHILD.SH") << "trap 'sleep 0.3; echo cleaned > CLEANED; exit 0' HUP\n"
                                     "echo started > STARTED\n"
                                     "while :; do sleep 0.1; done\n";
  {
    AttachedProgram program(shell_, "sh CHILD.SH; true", dir.string(), pipe_[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(dir / "STARTED") && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(dir / "STARTED"));
    program.hangUp();
    while (!program.reap()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "CLEANED"));
}

}  // namespace
}  // namespace orva
