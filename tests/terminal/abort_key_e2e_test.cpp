// The abort key in a long text shown without pausing, over the real telnet line: the text stops within a
// few screens of what had reached the caller when the key went out, however far the board could write
// ahead of a caller who reads at a terminal's pace.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <thread>

#include "startup/telnet_board.h"
#include "terminal/long_text.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board, its callers and the long text

// Lines the board may still send after those that had reached the caller when it pressed the key: what
// is on its way while the key travels, a few screens.
constexpr int linesInFlight = 500;

// Reads as a terminal that shows what comes at its own pace: 4 KB, then 5 ms to show it, until
// the text has come after from. False when the board went quiet or closed the line first.
bool readAtATerminalsPace(int fd, std::string& heard, const std::string& text, std::size_t from) {
  char buffer[4096];
  while (heard.find(text, from) == std::string::npos) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 30000) <= 0) return false;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    from = heard.size() > text.size() ? std::max(from, heard.size() - text.size()) : from;
    heard.append(buffer, static_cast<std::size_t>(n));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(AbortKey, StopsATextShownWithoutPausingWithinAFewScreensOfWhatTheCallerHad) {
  RunningBoard board([](const std::filesystem::path& home) { offerLongText(home, 100000); });
  std::unique_ptr<Caller> caller = answeredCaller(board.port());
  ASSERT_TRUE(caller);
  Conversation call(*caller);
  ASSERT_TRUE(adaOpensLongText(call, false)) << caller->received();
  std::string heard = caller->received();
  ASSERT_TRUE(readAtATerminalsPace(caller->fd(), heard, longLine(20), 0)) << heard;
  // What the caller's end holds unread has reached the caller as much as what it has read.
  int unread = 0;
  ASSERT_EQ(::ioctl(caller->fd(), FIONREAD, &unread), 0);
  const std::size_t had = heard.size() + static_cast<std::size_t>(unread);
  caller->type(" ");
  ASSERT_TRUE(readAtATerminalsPace(caller->fd(), heard, "TEXT MENU: ", had)) << heard.substr(heard.size() - 2000);
  const std::size_t aborted = heard.find("[ABORTED]", had > 0 ? had - 1 : 0);
  ASSERT_NE(aborted, std::string::npos) << heard.substr(heard.size() - 2000);
  const int last = lastLongLine(heard.substr(0, had)), shown = lastLongLine(heard.substr(0, aborted));
  EXPECT_LE(shown - last, linesInFlight) << "the caller had line " << last << " and the text ran on to " << shown;
  EXPECT_EQ(heard.find("Invalid command", aborted), std::string::npos) << "the key went to the prompt";
}

}  // namespace
#endif
