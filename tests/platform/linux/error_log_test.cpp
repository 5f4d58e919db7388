/*
 * Checks the log that puts a prefix before each line and writes it to a descriptor, here a pipe
 * the test reads back. A line repeated within its quiet time is left out, and lines held back are
 * written when the log is destroyed.
 */
#include "platform/linux/error_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace orva {
namespace {

// What the log wrote into a pipe so far.
struct LogPipe {
  LogPipe() {
    // Non-blocking, because the write end stays open while written() reads: an empty pipe then
    // ends the loop instead of stopping the test.
    EXPECT_EQ(::pipe2(fds, O_NONBLOCK), 0);
  }
  ~LogPipe() {
    ::close(fds[0]);
    ::close(fds[1]);
  }
  std::string written() {
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }
  int fds[2]{-1, -1};
};

TEST(ErrorLog, EachLineOnceInItsQuietTime) {
  LogPipe out;
  ErrorLog log(out.fds[1]);
  log.write("COM1 cannot be opened: /dev/ttyUSB0: No such file or directory");
  log.write("System Error # 57 - System must reset (hang-up) to recover.");
  log.write("COM1 cannot be opened: /dev/ttyUSB0: No such file or directory");
  EXPECT_EQ(out.written(),
            "orvanet: COM1 cannot be opened: /dev/ttyUSB0: No such file or directory\n"
            "orvanet: System Error # 57 - System must reset (hang-up) to recover.\n");
}

TEST(ErrorLog, ALineAgainAfterItsQuietTimeIsWrittenAgain) {
  LogPipe out;
  // With a quiet time of zero the second write already counts as later.
  ErrorLog log(out.fds[1], std::chrono::milliseconds(0));
  log.write("again");
  log.write("again");
  EXPECT_EQ(out.written(), "orvanet: again\norvanet: again\n");
}

TEST(ErrorLog, HeldLinesWaitForTheEndAndOnlyTheLastHundredAreKept) {
  LogPipe out;
  {
    // The inner block ends the log's life before the pipe is read again.
    ErrorLog log(out.fds[1]);
    log.holdBack();
    for (int i = 1; i <= 150; ++i) log.write("line " + std::to_string(i));
    EXPECT_EQ(out.written(), "");
  }
  const std::string written = out.written();
  EXPECT_EQ(written.rfind("orvanet: line 51\n", 0), 0u) << written.substr(0, 40);
  // 18 is the length of the last line: 9 for the prefix and its space, 8 for the text, 1 for the
  // newline.
  EXPECT_EQ(written.substr(written.size() - 18), "orvanet: line 150\n");
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 100);
}

}  // namespace
}  // namespace orva
