// What the telnet line finds out about a caller's terminal before the board hears the ring, and the
// translation for a caller whose terminal is UTF-8: fake clients on real sockets, a board clock the
// test moves.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/linux/charset_probe.h"
#include "telnet_harness.h"
#include "transfer_bytes.h"
#include "zmodem_both_ways.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string offer = telnetCommand(telnet::will, telnet::echo) + telnetCommand(telnet::will, telnet::suppressGoAhead) +
                          telnetCommand(telnet::doOption, telnet::suppressGoAhead) +
                          telnetCommand(telnet::doOption, telnet::terminalType) +
                          telnetCommand(telnet::doOption, telnet::windowSize);
const std::string question(CharsetProbe::question);
const std::string lineErase = "\r" + std::string(question.size(), ' ') + "\r";
const std::string sendType = "\xff\xfa\x18\x01\xff\xf0";

std::string typeIs(const std::string& name) { return "\xff\xfa\x18\x00"s + name + "\xff\xf0"; }
std::string windowIs(int columns, int rows) {
  std::string size = {static_cast<char>(columns >> 8), static_cast<char>(columns & 0xFF), static_cast<char>(rows >> 8),
                      static_cast<char>(rows & 0xFF)};
  return "\xff\xfa\x1f" + size + "\xff\xf0";
}
std::string cursorAt(int row, int column) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "R"; }

class TelnetCharset : public TelnetLineTest {
 protected:
  TelnetCharset() : TelnetLineTest("telnet:127.0.0.1:0", CharsetSetting::automatic) {}

  // A terminal that says what it is, as xterm under a telnet client does: its type (twice, the end of
  // its list), its size, and where its cursor is before and after the probe's character.
  void answerAll(TestCaller& caller, const std::string& type, int columnsMoved) {
    ASSERT_TRUE(callerGot(caller, question));
    caller.send(telnetCommand(telnet::will, telnet::terminalType) + telnetCommand(telnet::will, telnet::windowSize) +
                windowIs(100, 30));
    ASSERT_TRUE(callerGot(caller, sendType));
    caller.send(typeIs(type));
    ASSERT_TRUE(until([&] { return caller.received().find(sendType) != caller.received().rfind(sendType); }, {&caller}));
    caller.send(typeIs(type) + cursorAt(3, 1) + cursorAt(3, 1 + columnsMoved));
  }
  // Pumps a while: for what must not happen.
  void pumpAWhile(TestCaller& caller) {
    for (int i = 0; i < 5; ++i) pump({&caller});
  }
  void answerTheRing(TestCaller& caller) {
    ASSERT_TRUE(boardGot("RING\r\n", {&caller}));
    line.write("ATA\r");
    ASSERT_TRUE(boardGot("CONNECT 14400\r\n", {&caller}));
    board.clear();
  }
};

TEST_F(TelnetCharset, AUtf8TerminalRingsOnItsAnswersAndHearsAndTypesUnicode) {
  TestCaller caller(line.port());
  ASSERT_TRUE(callerGot(caller, question));
  EXPECT_EQ(caller.received(), offer + question);
  caller.send("typed during the probe ");
  answerAll(caller, "XTERM-256COLOR", 0);
  answerTheRing(caller);   // the clock never moved: the answers ended the wait
  EXPECT_EQ(line.callerTerminal(), "Terminal: XTERM-256COLOR, 100 x 30, UTF-8 (detected)");
  caller.forget();

  line.write("\x1b[0;1;34m\xc9\xcd\xbb\x1b[0m Caf\x82 \xff\r\n");
  ASSERT_TRUE(callerGot(caller, "\r\n"));
  EXPECT_EQ(caller.received(), "\x1b[0;1;34m\u2554\u2550\u2557\x1b[0m Caf\u00e9 \u00a0\r\n");
  caller.send("Caf\xc3");
  pumpAWhile(caller);
  caller.send("\xa9 \xe2\x82\xac\r");
  ASSERT_TRUE(boardGot("\r", {&caller}));
  EXPECT_EQ(board, "Caf\x82 ?\r") << "nothing typed during the probe, a character split across reads, one CP437 lacks";
}

TEST_F(TelnetCharset, An8BitTerminalGetsTheBoardsBytesAsTheyAre) {
  TestCaller caller(line.port());
  answerAll(caller, "PUTTY", 3);
  answerTheRing(caller);
  EXPECT_EQ(line.callerTerminal(), "Terminal: PUTTY, 100 x 30, CP437 (detected)");
  EXPECT_NE(caller.received().find(question), std::string::npos);
  EXPECT_EQ(caller.received().substr(caller.received().size() - 9), "\b\b\b   \b\b\b") << "its three glyphs blanked";
  caller.forget();
  line.write("\x1b[0;1;34m\xc9\xcd\xbb Caf\x82 \xff\r\n");
  ASSERT_TRUE(callerGot(caller, "\r\n"));
  EXPECT_EQ(caller.received(), "\x1b[0;1;34m\xc9\xcd\xbb Caf\x82 \xff\xff\r\n");
  caller.send("Caf\x82\r");
  ASSERT_TRUE(boardGot("\r", {&caller}));
  EXPECT_EQ(board, "Caf\x82\r");
}

// A client that answers nothing (a plain socket, a terminal without ANSI) is CP437, as every caller
// was, and waits for the probe's patience alone.
TEST_F(TelnetCharset, AClientThatAnswersNothingRingsAfterThePatienceAndHearsTodaysBytes) {
  TestCaller caller(line.port());
  ASSERT_TRUE(callerGot(caller, question));
  EXPECT_NEAR(line.secondsToNextDeadline(), CharsetProbe::patience, 0.01);
  pumpAWhile(caller);
  clock.advance(CharsetProbe::patience - 0.01);
  pumpAWhile(caller);
  EXPECT_EQ(board, "") << "no ring before the patience is over";
  clock.advance(0.01);
  answerTheRing(caller);
  EXPECT_EQ(caller.received(), offer + question + lineErase) << "nothing else before the board's first byte";
  EXPECT_EQ(line.callerTerminal(), "Terminal: no type given, CP437 (not detected)");
  caller.forget();
  line.write("Welcome \xff!\r\n\xc9\xcd\xbb\x1b[1;33m");
  line.write("\x10\x01\x7f\r\n");
  ASSERT_TRUE(callerGot(caller, "\x7f\r\n"));
  EXPECT_EQ(caller.received(), "Welcome \xff\xff!\r\n\xc9\xcd\xbb\x1b[1;33m\x10\x01\x7f\r\n");
  caller.send("Caf\x82 \xc3\xa9\r");
  ASSERT_TRUE(boardGot("\r", {&caller}));
  EXPECT_EQ(board, "Caf\x82 \xc3\xa9\r");
}

TEST_F(TelnetCharset, AClientThatAnswersOnlyTheTerminalTypeWaitsThePatienceAndIsCp437) {
  TestCaller caller(line.port());
  ASSERT_TRUE(callerGot(caller, question));
  caller.send(telnetCommand(telnet::will, telnet::terminalType));
  ASSERT_TRUE(callerGot(caller, sendType));
  caller.send(typeIs("xterm") + typeIs("xterm"));
  pumpAWhile(caller);
  EXPECT_EQ(board, "");
  clock.advance(CharsetProbe::patience);
  answerTheRing(caller);
  EXPECT_EQ(line.callerTerminal(), "Terminal: xterm, CP437 (not detected)");
}

// A terminal program made for boards speaks CP437 whatever its cursor does: its name ends the wait.
TEST_F(TelnetCharset, ABbsTerminalIsCp437ByItsNameAtOnce) {
  TestCaller caller(line.port());
  ASSERT_TRUE(callerGot(caller, question));
  caller.send(telnetCommand(telnet::will, telnet::terminalType) + telnetCommand(telnet::wont, telnet::windowSize));
  ASSERT_TRUE(callerGot(caller, sendType));
  caller.send(typeIs("syncterm"));
  ASSERT_TRUE(until([&] { return caller.received().find(sendType) != caller.received().rfind(sendType); }, {&caller}));
  caller.send(typeIs("syncterm") + cursorAt(1, 1) + cursorAt(1, 1));
  answerTheRing(caller);
  EXPECT_EQ(line.callerTerminal(), "Terminal: syncterm, CP437 (by its type)");
  caller.forget();
  line.write("\xc9\r\n");
  ASSERT_TRUE(callerGot(caller, "\r\n"));
  EXPECT_EQ(caller.received(), "\xc9\r\n");
}

TEST_F(TelnetCharset, AResizeDuringTheCallIsTheSysopsToSeeAndNotTheBoardsToRead) {
  TestCaller caller(line.port());
  answerAll(caller, "xterm", 0);
  answerTheRing(caller);
  caller.send("a" + windowIs(132, 43) + "b");
  ASSERT_TRUE(boardGot("b", {&caller}));
  EXPECT_EQ(board, "ab");
  EXPECT_EQ(line.callerTerminal(), "Terminal: xterm, 132 x 43, UTF-8 (detected)");
}

// Late answers (a slow link) are no keys; a caller who goes during the probe never rings, and others
// hear BUSY while the probe waits.
TEST_F(TelnetCharset, LateAnswersAreNoKeysAndTheProbeHoldsTheLine) {
  TestCaller caller(line.port());
  ASSERT_TRUE(callerGot(caller, question));
  TestCaller second(line.port());
  ASSERT_TRUE(callerGot(second, "BUSY\r\n"));
  clock.advance(CharsetProbe::patience);
  answerTheRing(caller);
  caller.send("N" + cursorAt(7, 1) + cursorAt(7, 4) + "\r");
  ASSERT_TRUE(boardGot("\r", {&caller}));
  EXPECT_EQ(board, "N\r");
  clock.advance(CharsetProbe::lateAnswers);
  board.clear();
  caller.send(cursorAt(1, 2) + "\r");   // xterm's Shift-F3, long after
  ASSERT_TRUE(boardGot("\r", {&caller}));
  EXPECT_EQ(board, cursorAt(1, 2) + "\r");

  line.setDtr(false);
  line.setDtr(true);
  TestCaller leaves(line.port());
  ASSERT_TRUE(callerGot(leaves, question));
  leaves.hangUp();
  pumpAWhile(caller);
  clock.advance(CharsetProbe::patience);
  pumpAWhile(caller);
  EXPECT_EQ(board.find("RING"), std::string::npos) << board;
  TestCaller next(line.port());
  ASSERT_TRUE(callerGot(next, question));
  clock.advance(CharsetProbe::patience);
  EXPECT_TRUE(boardGot("RING\r\n", {&next}));
}

// A program's stream is its own: a UTF-8 caller's transfer crosses the line byte for byte, and
// translation is back once it is over.
TEST_F(TelnetCharset, NothingIsTranslatedWhileAProgramHasTheLine) {
  if (std::system("command -v sz >/dev/null && command -v rz >/dev/null") != 0) GTEST_SKIP() << "no lrzsz";
  std::string pattern = (fs::temp_directory_path() / "orva-charset-XXXXXX").string();
  const fs::path dir = ::mkdtemp(pattern.data());
  TestCaller caller(line.port());
  answerAll(caller, "xterm", 0);
  answerTheRing(caller);
  zmodemBothWays(line, caller.fd(), dir, everyByteValue(20000));

  caller.forget();
  line.write("\xc9\r\n");
  ASSERT_TRUE(callerGot(caller, "\r\n"));
  EXPECT_NE(caller.received().find("\u2554\r\n"), std::string::npos) << "translated again";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace orva
