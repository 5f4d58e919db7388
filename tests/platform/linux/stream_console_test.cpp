/*
 * Runs the console between two pipes: the test types into one and reads the other as the terminal
 * would. Screen bytes enter the console's grid at once but gather before they reach the pipe, so a
 * test must flush, beep or fill a batch before it can read them.
 */
#include "platform/linux/stream_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace orva {
namespace {

class StreamConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::pipe(keys_), 0);
    ASSERT_EQ(::pipe(screen_), 0);
  }
  void TearDown() override {
    for (int fd : {keys_[0], keys_[1], screen_[0], screen_[1]})
      if (fd >= 0) ::close(fd);
  }
  void type(const std::string& bytes) { ASSERT_EQ(::write(keys_[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void endInput() {
    ::close(keys_[1]);
    // Closing the only write end is what gives the console its end of input; -1 keeps TearDown
    // from closing it again.
    keys_[1] = -1;
  }
  std::string drain(StreamConsole& console) {
    std::string keys;
    for (int k = console.readKey(); k >= 0; k = console.readKey()) keys += static_cast<char>(k);
    return keys;
  }
  int keys_[2]{-1, -1}, screen_[2]{-1, -1};
};

TEST_F(StreamConsoleTest, KeysAsTheyComeWithLineEndsAsEnter) {
  StreamConsole console(keys_[0], screen_[1]);
  EXPECT_EQ(console.readKey(), -1);
  type("ab\ncd\r\nef\r");
  // LF, CR LF and CR each become one Enter, so the pair must not count twice.
  EXPECT_EQ(drain(console), "ab\rcd\ref\r");
  // The length is given because the string would otherwise end at its NUL. Key 0 is a real key,
  // distinct from the -1 that means no key.
  type(std::string("\0;", 2));
  EXPECT_EQ(drain(console), std::string("\0;", 2));
  EXPECT_FALSE(console.endOfInput());
}

TEST_F(StreamConsoleTest, EndOfInputLeavesTheWait) {
  StreamConsole console(keys_[0], screen_[1]);
  type("x");
  endInput();
  std::vector<pollfd> fds;
  console.addPollDescriptors(fds);
  ASSERT_EQ(fds.size(), 1u);
  ASSERT_EQ(::poll(fds.data(), fds.size(), 1000), 1);
  console.pollDone(fds);
  EXPECT_TRUE(console.hasBufferedInput());
  // Keys typed before the close are still delivered; the end is checked after them.
  EXPECT_EQ(drain(console), "x");
  EXPECT_TRUE(console.endOfInput());
  fds.clear();
  console.addPollDescriptors(fds);
  EXPECT_TRUE(fds.empty());  // nothing left to wait for: no busy loop on a closed input
}

TEST_F(StreamConsoleTest, ScreenBytesGatherUntilFlushedOrABatchIsFull) {
  StreamConsole console(keys_[0], screen_[1]);
  // Reads of an empty pipe must return at once, or the check that nothing has been sent would
  // hang.
  ASSERT_EQ(::fcntl(screen_[0], F_SETFL, O_NONBLOCK), 0);
  auto shown = [&] {
    std::string out;
    char buffer[8192];
    for (ssize_t n; (n = ::read(screen_[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    return out;
  };
  console.write("one ");
  console.write("two\r\n");
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(console.screen().cell(1, 5).ch, 't') << "the grid has them at once";
  console.flushOutput();
  EXPECT_EQ(shown(), "one two\r\n");
  std::string listing;
  for (int i = 0; listing.size() < 10000; ++i) listing += "line " + std::to_string(i) + "\r\n";
  std::string got;
  // Pieces of 7 bytes need not line up with a batch, so the final comparison would show bytes lost
  // or repeated where one batch ends.
  for (std::size_t at = 0; at < listing.size(); at += 7) {
    console.write(listing.substr(at, 7));
    got += shown();
  }
  EXPECT_GE(got.size(), 8000u) << "full batches go out without waiting for a flush";
  console.flushOutput();
  EXPECT_EQ(got + shown(), listing);
}

TEST_F(StreamConsoleTest, ScreenBytesGoOutUnchangedAndIntoTheGrid) {
  StreamConsole console(keys_[0], screen_[1]);
  std::string bytes = "\x1b[2;3Hhi\r\n\xdb";
  console.write(bytes);
  console.beep();
  char buffer[64];
  // This read blocks and nothing was flushed, so beep itself has to send the gathered bytes, with
  // the bell after them.
  ssize_t n = ::read(screen_[0], buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(n)), bytes + "\a");
  EXPECT_EQ(console.screen().cell(2, 3).ch, 'h');
  EXPECT_EQ(console.screen().cell(3, 1).ch, 0xDB);
}

}  // namespace
}  // namespace orva
