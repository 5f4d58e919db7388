#include "platform/linux/telnet_line.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos_error.h"
#include "telnet_harness.h"

namespace orva {
namespace {

TEST(TelnetEndpoint, ParseTable) {
  struct Case {
    const char* text;
    const char* host;
    const char* port;
    const char* connectText;
  };
  for (const Case& c : {Case{"telnet:127.0.0.1:2323", "127.0.0.1", "2323", "CONNECT 14400"},
                        Case{"telnet::23", "", "23", "CONNECT 14400"},
                        Case{"telnet:localhost:0:CONNECT 9600", "localhost", "0", "CONNECT 9600"},
                        Case{"telnet:[::1]:2323:CONNECT 2400/ARQ: V42", "::1", "2323", "CONNECT 2400/ARQ: V42"},
                        Case{"telnet:h:2323:", "h", "2323", "CONNECT 14400"}}) {
    TelnetEndpoint s = parseTelnetEndpoint(c.text);
    EXPECT_EQ(s.host, c.host) << c.text;
    EXPECT_EQ(s.port, c.port) << c.text;
    EXPECT_EQ(s.connectText, c.connectText) << c.text;
  }
  for (const char* bad : {"/dev/ttyS0", "telnet:", "telnet:host", "telnet:host:", "telnet:h:http", "telnet:h:70000",
                          "telnet:[::1:23", "telnet:[::1]23"}) {
    try {
      parseTelnetEndpoint(bad);
      ADD_FAILURE() << bad;
    } catch (const LineSetupError& e) {
      EXPECT_EQ(e.number, dosErrors::deviceIo) << bad;
    }
  }
}

// Waiting would mend none of these, so each is a setup error that names the address and gives the
// system's reason.
TEST(TelnetLine, AListenerTheSystemRefusesNamesItsAddressAndTheReason) {
  ManualClock clock;
  TelnetLine first(parseTelnetEndpoint("telnet:127.0.0.1:0"), clock);
  first.open(LineSettings{});
  const std::string port = std::to_string(first.port());
  struct Case {
    std::string setting, message;
  };
  for (const Case& c : {Case{"telnet:127.0.0.1:" + port, "telnet 127.0.0.1:" + port + ": Address already in use"},
                        Case{"telnet:192.0.2.1:2323", "telnet 192.0.2.1:2323: Cannot assign requested address"},
                        Case{"telnet:no-such-host.invalid:2323", "telnet no-such-host.invalid:2323: "}}) {
    TelnetLine line(parseTelnetEndpoint(c.setting), clock);
    try {
      line.open(LineSettings{});
      ADD_FAILURE() << c.setting << " opened";
    } catch (const LineSetupError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << e.what();
      EXPECT_GT(std::string(e.what()).size(), std::string("telnet no-such-host.invalid:2323: ").size()) << e.what();
    }
  }
}

TEST(TelnetLine, AddressIsWhereTheListenerIsBound) {
  ManualClock clock;
  TelnetLine line(parseTelnetEndpoint("telnet:127.0.0.1:0"), clock);
  EXPECT_EQ(line.address(), "telnet 127.0.0.1:0") << "as set, before it listens";
  line.open(LineSettings{});
  EXPECT_EQ(line.address(), "telnet 127.0.0.1:" + std::to_string(line.port()));
  TelnetLine v6(parseTelnetEndpoint("telnet:[::1]:0"), clock);
  try {
    v6.open(LineSettings{});
  } catch (const LineSetupError&) {
    GTEST_SKIP() << "no IPv6 loopback here";
  }
  EXPECT_EQ(v6.address(), "telnet [::1]:" + std::to_string(v6.port()));
}

TEST_F(TelnetLineTest, RingsAtOnceAndAgainAfterSixSecondsOfTheBoardsClock) {
  TestCaller caller(line.port());
  ASSERT_TRUE(boardGot("RING\r\n", {&caller}));
  EXPECT_EQ(board, "RING\r\n");
  EXPECT_FALSE(carrier());
  EXPECT_NEAR(line.secondsToNextDeadline(), 6, 0.01);
  // The board's side opens the negotiation.
  ASSERT_TRUE(callerGot(caller, telnetCommand(telnet::doOption, telnet::windowSize)));
  EXPECT_EQ(caller.received(), telnetCommand(telnet::will, telnet::echo) +
                                   telnetCommand(telnet::will, telnet::suppressGoAhead) +
                                   telnetCommand(telnet::doOption, telnet::suppressGoAhead) +
                                   telnetCommand(telnet::doOption, telnet::terminalType) +
                                   telnetCommand(telnet::doOption, telnet::windowSize));
  board.clear();
  clock.advance(5.9);
  for (int i = 0; i < 3; ++i) pump({&caller});
  EXPECT_EQ(board, "");
  clock.advance(0.1);
  ASSERT_TRUE(boardGot("RING\r\n", {&caller}));
  EXPECT_EQ(board, "RING\r\n");
}

TEST_F(TelnetLineTest, AnswerGivesConnectTextAndCarrierThenDataBothWays) {
  TestCaller caller(line.port());
  ASSERT_TRUE(boardGot("RING\r\n", {&caller}));
  // Text from before the answer must be thrown away, or the board would take it for the reply to
  // its first prompt.
  caller.send("typed while ringing");
  for (int i = 0; i < 3; ++i) pump({&caller});
  // No call is connected yet, so the pluses are not data, and they must not spoil the ATA that
  // follows.
  line.write("+++");      // the board's escape before its answer
  line.write("ATA\r");
  ASSERT_TRUE(boardGot("CONNECT 14400\r\n", {&caller}));
  EXPECT_EQ(board, "RING\r\nCONNECT 14400\r\n") << "what was typed before the answer is not the board's";
  EXPECT_TRUE(carrier());
  board.clear();
  caller.forget();
  line.write("Welcome \xff!\r\n");
  ASSERT_TRUE(callerGot(caller, "!\r\n"));
  // A 0xFF from the board is doubled on the wire, so the caller's Telnet client does not read it
  // as the start of a command.
  EXPECT_EQ(caller.received(), "Welcome \xff\xff!\r\n");
  caller.send("ada\r\nlove\r");
  // The length is given because the text holds a NUL, at which a plain literal would stop: four
  // letters, CR, NUL and the exclamation mark make 7.
  caller.send(std::string("lace\r\0!", 7));
  ASSERT_TRUE(boardGot("!", {&caller}));
  EXPECT_EQ(board, "ada\rlove\rlace\r!");
}

TEST_F(TelnetLineTest, DroppingTypeAheadKeepsWhatCameAfterTheLastWrite) {
  TestCaller caller(line.port());
  answer(caller);
  // The caller's bytes are waited for in the socket, not taken in by the line; what the board wrote
  // has gone out first, as it does when the board waits.
  auto arrives = [&](const std::string& bytes) {
    line.flushOutput();
    caller.send(bytes);
    std::vector<pollfd> fds;
    line.addPollDescriptors(fds);
    // Asks for input only. A socket is nearly always ready for writing, and poll() would then
    // return before the caller's bytes were there.
    for (pollfd& fd : fds) fd.events = POLLIN;
    return ::poll(fds.data(), fds.size(), 5000) > 0;
  };
  ASSERT_TRUE(arrives("ahead"));
  line.write("Sure? ");
  ASSERT_TRUE(arrives("Y"));
  // "ahead" came in before the prompt was written and goes; "Y" came after the prompt had left and
  // stays. Both were still in the socket, so the line has to tell them apart by itself.
  line.discardInputBeforeLastWrite();
  ASSERT_TRUE(boardGot("Y", {&caller}));
  EXPECT_EQ(board, "Y");
  board.clear();

  ASSERT_TRUE(arrives("noise"));
  line.write("Hello");
  ASSERT_TRUE(arrives("more"));
  line.discardInput();
  EXPECT_EQ(line.readByte(), -1) << "the full drop takes everything, in the socket too";
}

// A reader drops type-ahead before each message it shows, without waiting: the message waits for its
// batch, yet what arrived until the drop is still dropped and what came after it is kept. A write of
// nothing (a colour without ANSI) marks the input as any other does.
TEST_F(TelnetLineTest, DroppingTypeAheadBeforeTheOutputLeavesDropsWhatCameFirst) {
  TestCaller caller(line.port());
  answer(caller);
  caller.forget();
  auto inSocket = [&](const std::string& bytes) {
    caller.send(bytes);
    std::vector<pollfd> fds;
    line.addPollDescriptors(fds);
    for (pollfd& fd : fds) fd.events = POLLIN;
    return ::poll(fds.data(), fds.size(), 5000) > 0;
  };
  line.write("Message #1\r\n");
  ASSERT_TRUE(inSocket("ahead"));
  // The message is still waiting in the line, so "ahead" is dropped although it arrived after the
  // write() call. What counts is the moment of the drop, not the call that queued the text.
  line.discardInputBeforeLastWrite();
  ASSERT_TRUE(inSocket("n"));
  EXPECT_EQ(line.readByte(), 'n');
  EXPECT_EQ(line.readByte(), -1);
  caller.take();
  EXPECT_EQ(caller.received(), "") << "the drop sends nothing by itself";

  line.write("line one\r\n");
  line.flushOutput();
  ASSERT_TRUE(inSocket("x"));
  // The empty write sends nothing but still marks the input, so "x", which arrived before it, is
  // dropped.
  line.write("");
  line.discardInputBeforeLastWrite();
  ASSERT_TRUE(inSocket("y"));
  line.write("Message #2\r\n");
  // "y" came after the previous drop but before "Message #2" was written, so this drop takes it.
  line.discardInputBeforeLastWrite();
  EXPECT_EQ(line.readByte(), -1) << "a key in before a write is type-ahead, whenever it was taken in";

  ASSERT_TRUE(inSocket("z"));
  // Sending the waiting output must not cost the key that arrived after the last drop.
  line.flushOutput();
  EXPECT_EQ(line.readByte(), 'z');
  ASSERT_TRUE(callerGot(caller, "Message #2\r\n"));
  EXPECT_EQ(caller.received(), "Message #1\r\nline one\r\nMessage #2\r\n");
}

// A listing as the board writes it: a line, then its key and carrier checks.
TEST_F(TelnetLineTest, AListingLeavesByteForByteInOrder) {
  TestCaller caller(line.port());
  answer(caller);
  caller.forget();
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    // The lengths vary, and every seventh line carries two 0xFF bytes, so that doubled bytes fall
    // at many different places in the output batches.
    std::string text = "line " + std::to_string(i) + (i % 7 == 0 ? " \xff\xff" : "") + std::string(i % 50, '.') + "\r\n";
    line.write(text);
    // The caller sees raw Telnet bytes, so the expected text holds each 0xFF twice.
    for (char c : text) expected += c == '\xff' ? std::string("\xff\xff") : std::string(1, c);
    ASSERT_EQ(line.readByte(), -1);
    ASSERT_TRUE(carrier());
    ASSERT_TRUE(line.lineStatusReady());
    // The caller reads only every 500 lines. In between, the output piles up, and none of it may
    // be lost or change places.
    if (i % 500 == 0) pump({&caller});
  }
  line.write("End? ");
  expected += "End? ";
  ASSERT_TRUE(callerGot(caller, "End? "));
  EXPECT_EQ(caller.received(), expected);
}

TEST_F(TelnetLineTest, AnAbortKeyIsSeenAtTheFirstCheckAfterItArrives) {
  TestCaller caller(line.port());
  answer(caller);
  constexpr int keyAfterLine = 40;
  int stoppedAfter = -1;
  for (int i = 0; i < 400 && stoppedAfter < 0; ++i) {
    line.write("a line of the listing, number " + std::to_string(i) + "\r\n");
    if (i == keyAfterLine) {
      caller.send(" ");
      // Waits until the key is in the board's socket, without letting the line take it in.
      std::vector<pollfd> fds;
      line.addPollDescriptors(fds);
      for (pollfd& fd : fds) fd.events = POLLIN;
      ASSERT_GT(::poll(fds.data(), fds.size(), 5000), 0);
    }
    // The key is known to be in the socket by now, so the check after this very line has to find
    // it; seeing it a line later would fail the test.
    if (line.readByte() == ' ') stoppedAfter = i;
  }
  EXPECT_EQ(stoppedAfter, keyAfterLine);
}

// The board writes far faster than a caller reads: what it may put on its way ahead of the caller is a
// few screens, past which it waits; a key the caller types ends the wait at once, and a wait of its own
// lasts a second at most without spinning, so that the board sees its keys and the clock meanwhile.
TEST_F(TelnetLineTest, ACallerWhoReadsNothingHoldsTheBoardWithinAFewScreens) {
  TestCaller caller(line.port(), 4096);
  answer(caller);
  caller.forget();
  const std::string text = "LONG LINE 000001 of a text shown a page at a time\r\n";
  auto cpuSeconds = [] {
    rusage use{};
    ::getrusage(RUSAGE_THREAD, &use);
    return use.ru_utime.tv_sec + use.ru_stime.tv_sec + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
  };
  auto timedWrite = [&] {
    const auto start = std::chrono::steady_clock::now();
    line.write(text);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::size_t written = 0;
  double cpuWhileWaiting = 0, waited = 0;
  while (waited < 0.5 && written < (8u << 20)) {
    const double cpu = cpuSeconds();
    waited = timedWrite();
    cpuWhileWaiting = cpuSeconds() - cpu;
    written += text.size();
    ASSERT_EQ(line.readByte(), -1);
  }
  ASSERT_GE(waited, 0.5) << "the board was never held back";
  EXPECT_LT(waited, 1.5) << "a wait lasts a second at most";
  EXPECT_LT(cpuWhileWaiting, 0.1) << "the wait spins";
  // The caller's end holds a few KB; the rest of what the board put out is on its way.
  EXPECT_LT(written, 48u * 1024) << "held back only after this much";
  EXPECT_TRUE(carrier());

  caller.send(" ");
  EXPECT_LT(timedWrite(), 0.5) << "the key did not end the wait";
  written += text.size();
  EXPECT_EQ(line.readByte(), ' ');
  ASSERT_TRUE(until([&] { return caller.received().size() >= written; }, {&caller})) << caller.received().size() << " of " << written;
  std::string expected;
  for (std::size_t at = 0; at < written; at += text.size()) expected += text;
  EXPECT_TRUE(caller.received() == expected) << "the text arrived changed";
}

TEST_F(TelnetLineTest, ModemCommandsWithoutACallGetOk) {
  for (const char* command : {"ATZ\r", "AT&F\r", "ATH0\r", "AT&C1&D2S0=0V1X4\r"}) {
    board.clear();
    // The command arrives one character per write, so the line has to collect it until the CR
    // before it acts.
    for (const char* c = command; *c; ++c) line.write(std::string(1, *c));   // as the board paces it
    ASSERT_TRUE(boardGot("OK\r\n")) << command;
    // The exact match also shows that the command is not echoed back to the board.
    EXPECT_EQ(board, "OK\r\n") << command;
  }
  EXPECT_FALSE(carrier());
}

TEST_F(TelnetLineTest, SecondCallerHearsBusyAndTheFirstGoesOn) {
  TestCaller first(line.port());
  ASSERT_TRUE(boardGot("RING\r\n", {&first}));
  {
    TestCaller ringingBusy(line.port());
    ASSERT_TRUE(callerClosed(ringingBusy));
    EXPECT_EQ(ringingBusy.received(), "BUSY\r\n");
  }
  // The second caller causes no further ring; the board learns nothing of it.
  EXPECT_EQ(board, "RING\r\n");
  line.write("ATA\r");
  ASSERT_TRUE(boardGot("CONNECT 14400\r\n", {&first}));
  // Clears the negotiation received so far, so that the later comparison sees only the board's
  // text and would show a stray BUSY.
  first.forget();
  {
    TestCaller busy(line.port());
    ASSERT_TRUE(callerClosed(busy));
    EXPECT_EQ(busy.received(), "BUSY\r\n");
  }
  EXPECT_TRUE(carrier());
  line.write("still here");
  ASSERT_TRUE(callerGot(first, "still here"));
  EXPECT_EQ(first.received(), "still here");
  first.send("yes\r");
  ASSERT_TRUE(boardGot("yes\r", {&first}));
}

TEST_F(TelnetLineTest, OffHookIsBusyUntilHungUp) {
  line.write("ATH1\r");
  ASSERT_TRUE(boardGot("OK\r\n"));
  board.clear();
  {
    // With the receiver off the hook there is no call, yet a caller is turned away just as during
    // one.
    TestCaller caller(line.port());
    ASSERT_TRUE(callerClosed(caller));
    EXPECT_EQ(caller.received(), "BUSY\r\n");
  }
  EXPECT_EQ(board, "");
  line.write("ATH0\r");
  ASSERT_TRUE(boardGot("OK\r\n"));
  TestCaller caller(line.port());
  ASSERT_TRUE(boardGot("RING\r\n", {&caller}));
}

TEST_F(TelnetLineTest, DroppingDtrClosesTheConnection) {
  TestCaller caller(line.port());
  answer(caller);
  line.write("Goodbye\r\n");
  line.setDtr(false);
  // Carrier falls at once, before the caller has read the last words, so the board need not wait
  // for the connection to finish closing.
  EXPECT_FALSE(carrier());
  ASSERT_TRUE(callerClosed(caller));
  EXPECT_NE(caller.received().find("Goodbye\r\n"), std::string::npos) << "the last words arrive first";
  line.setDtr(true);
  TestCaller next(line.port());
  ASSERT_TRUE(boardGot("RING\r\n", {&next}));
}

TEST_F(TelnetLineTest, EscapeWithGuardTimeThenHangUp) {
  TestCaller caller(line.port());
  answer(caller);
  // The escape needs silence on both sides: 1.1 seconds before the pluses and 1.1 after them.
  clock.advance(1.1);
  line.write("+++");
  clock.advance(1.1);
  ASSERT_TRUE(boardGot("OK\r\n", {&caller}));
  EXPECT_TRUE(carrier()) << "command mode keeps the call";
  board.clear();
  line.write("ATH0\r");
  ASSERT_TRUE(boardGot("OK\r\n", {&caller}));
  EXPECT_FALSE(carrier());
  ASSERT_TRUE(callerClosed(caller));
  // The pluses went to the caller as data, since the line cannot know they are an escape until the
  // second pause is over. The command itself stays between board and line.
  EXPECT_NE(caller.received().find("+++"), std::string::npos);
  EXPECT_EQ(caller.received().find("ATH0"), std::string::npos);
}

// Text goes out without the line reading the clock for it; the guard before an escape counts from
// when the text left, as the board's pause before the escape sends it.
TEST_F(TelnetLineTest, EscapeAfterTextThatHasLeft) {
  TestCaller caller(line.port());
  answer(caller);
  caller.forget();
  line.write("Goodbye\r\n");
  line.flushOutput();
  clock.advance(1.1);
  line.write("+++");
  clock.advance(1.1);
  ASSERT_TRUE(boardGot("OK\r\n", {&caller}));
  ASSERT_TRUE(callerGot(caller, "+++"));
  EXPECT_EQ(caller.received(), "Goodbye\r\n+++");
}

TEST_F(TelnetLineTest, PlusesWithoutGuardTimeAreData) {
  TestCaller caller(line.port());
  answer(caller);
  clock.advance(1.1);
  // The "a" comes directly before the pluses, so there is no silence ahead of them and the second
  // pause proves nothing. ATH0 then travels to the caller as ordinary text.
  line.write("a+++");
  clock.advance(1.1);
  line.write("ATH0\r");
  caller.forget();
  ASSERT_TRUE(callerGot(caller, "ATH0\r"));
  EXPECT_TRUE(carrier());
  EXPECT_EQ(board, "");
}

// The next caller is not rung until the board has hung up the call of the one who left: what the board
// still writes for that one ("at a" and a CR is an answer command) must not answer the next.
TEST_F(TelnetLineTest, CallerHangingUpDropsCarrierAndTheNextRingsOnceTheBoardHasHungUp) {
  {
    TestCaller caller(line.port());
    answer(caller);
  }
  ASSERT_TRUE(until([&] { return !carrier(); }));
  EXPECT_EQ(board, "") << "no words to the board: the carrier says it";
  TestCaller next(line.port());
  ASSERT_TRUE(next.connected());
  for (int i = 0; i < 5; ++i) {
    line.write("LONG LINE 000023 of a text shown a page at a time\r\n");
    pump({&next});
  }
  clock.advance(7);
  for (int i = 0; i < 5; ++i) pump({&next});
  EXPECT_EQ(board, "") << "the next caller rang";
  EXPECT_FALSE(carrier());
  EXPECT_EQ(next.received(), "") << "the next caller was taken";
  line.setDtr(false);
  line.setDtr(true);
  ASSERT_TRUE(boardGot("RING\r\n", {&next}));
  EXPECT_EQ(next.received().find("LONG LINE"), std::string::npos);
  line.write("ATA\r");
  ASSERT_TRUE(boardGot("CONNECT 14400\r\n", {&next}));
}

TEST_F(TelnetLineTest, ReopeningTheChannelKeepsTheCall) {
  TestCaller caller(line.port());
  answer(caller);
  // Closing the channel does not hang up; the caller stays connected across the close and the new
  // open.
  line.close();
  line.open(LineSettings{});
  EXPECT_TRUE(carrier());
  caller.send("k");
  ASSERT_TRUE(boardGot("k", {&caller}));
}

TEST_F(TelnetLineTest, NegotiationDoesNotLoopWithAClientThatReannounces) {
  TestCaller caller(line.port());
  answer(caller);
  // This is the last command of the offer, so once it is in, forget() leaves nothing of the offer
  // to arrive late and be taken for an answer.
  ASSERT_TRUE(callerGot(caller, telnetCommand(telnet::doOption, telnet::suppressGoAhead)));
  caller.forget();
  std::string agree = telnetCommand(telnet::doOption, telnet::echo) +
                      telnetCommand(telnet::doOption, telnet::suppressGoAhead) +
                      telnetCommand(telnet::will, telnet::suppressGoAhead);
  for (int i = 0; i < 3; ++i) caller.send(agree);
  caller.send("z");
  ASSERT_TRUE(boardGot("z", {&caller}));
  // Extra rounds let an unwanted answer reach the caller before the check that nothing came.
  for (int i = 0; i < 3; ++i) pump({&caller});
  EXPECT_EQ(caller.received(), "");
  EXPECT_EQ(board, "z");
}

// Every AYT is owed an answer several times its size; a caller who sends them without end and never
// reads must be held up by the line, not buffered until memory runs out.
TEST_F(TelnetLineTest, ACallerWhoOnlySendsIsHeldBackWhenItsAnswersPileUp) {
  TestCaller caller(line.port());
  answer(caller);
  std::string ayts;
  // One block is 65,536 bytes. Each two-byte AYT is owed the nine bytes of "\r\n[Yes]\r\n", four
  // and a half times its size.
  for (int i = 0; i < 32768; ++i) ayts += "\xff\xf6";
  const std::size_t enough = 32u << 20;
  std::size_t sent = 0;
  int refused = 0;
  // Fifty refusals in a row, with a round of the line's work after each, mean the line has stopped
  // reading. A successful send starts the count again, so a short pause is not mistaken for that.
  while (sent < enough && refused < 50) {
    const ssize_t n = ::send(caller.fd(), ayts.data(), ayts.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      refused = 0;
    } else {
      ++refused;
    }
    // The caller is left out of the round on purpose: pump() would otherwise read its answers and
    // relieve the pressure.
    pump();
  }
  EXPECT_LT(sent, enough) << "the line took everything the caller sent";
  // Once the caller reads, the answers come through: it was held back, not cut off.
  ASSERT_TRUE(callerGot(caller, "\r\n[Yes]\r\n"));
  EXPECT_TRUE(carrier());
}

// Callers who ring while the line is in use hear BUSY and keep their connections open: the line lets
// each go, but a flood of them never holds more than a few descriptors, and the call goes on.
TEST_F(TelnetLineTest, AFloodOfCallersWhileBusyHoldsFewDescriptors) {
  TestCaller caller(line.port());
  answer(caller);
  // TestCaller cannot be copied, so the vector holds pointers. Keeping them all alive keeps every
  // connection open from the callers' end.
  std::vector<std::unique_ptr<TestCaller>> flood;
  for (int i = 0; i < 100; ++i) {
    flood.push_back(std::make_unique<TestCaller>(line.port()));
    pump({&caller});
  }
  ASSERT_TRUE(callerGot(*flood.back(), "BUSY"));
  std::vector<pollfd> fds;
  line.addPollDescriptors(fds);
  // The line's poll list stands in for the descriptors it holds: 100 callers came, and fewer than
  // 50 entries may remain.
  EXPECT_LT(fds.size(), 50u);
  caller.send("k");
  ASSERT_TRUE(boardGot("k", {&caller}));
  EXPECT_TRUE(carrier());
}

TEST_F(TelnetLineTest, IdleLineSleeps) {
  std::vector<pollfd> fds;
  line.addPollDescriptors(fds);
  ASSERT_EQ(fds.size(), 1u);
  EXPECT_EQ(::poll(fds.data(), fds.size(), 30), 0);
  EXPECT_FALSE(line.hasBufferedInput());
  EXPECT_LT(line.secondsToNextDeadline(), 0);
  {
    TestCaller caller(line.port());
    answer(caller);
  }
  ASSERT_TRUE(until([&] { return !carrier(); }));
  fds.clear();
  line.addPollDescriptors(fds);
  EXPECT_EQ(fds.size(), 0u) << "until the board hangs up, no caller is taken: the listener rests";
  line.setDtr(false);
  fds.clear();
  line.addPollDescriptors(fds);
  EXPECT_EQ(fds.size(), 1u) << "nothing left of the call";
}

TEST_F(TelnetLineTest, OutOfDescriptorsTheListenerRestsInsteadOfSpinning) {
  // Once beforehand: the sanitizer's first check of a virtual call needs a descriptor of its own.
  pump();
  line.secondsToNextDeadline();
  TestCaller caller(line.port());
  ASSERT_TRUE(caller.connected());
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  int lowestFree = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  rlimit tight = saved;
  // Descriptors are handed out lowest number first and must stay below the limit. With the limit
  // set to the lowest free number, those already open go on working, but accepting the caller
  // fails.
  tight.rlim_cur = lowestFree;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
  // The caller's connection may reach the listener's queue a moment after connect() returns.
  std::vector<pollfd> fds;
  // An empty list means the listener has been taken out of polling. Left in, it would report the
  // waiting caller every time and poll() would never sleep.
  bool resting = until([&] {
    fds.clear();
    line.addPollDescriptors(fds);
    return fds.empty();
  }, {&caller});
  double rest = line.secondsToNextDeadline();
  // The limit holds for the whole process, so it is restored before the checks and before anything
  // else needs a descriptor.
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  EXPECT_TRUE(resting) << "the listener sits out a while";
  EXPECT_GT(rest, 0);
  EXPECT_LE(rest, 1);
  EXPECT_EQ(board, "");
  ASSERT_TRUE(boardGot("RING\r\n", {&caller})) << "the queued caller is taken once descriptors are free";
}

TEST_F(TelnetLineTest, TakenPortFailsWithDeviceError) {
  // The fixture asked for port 0, so port() gives the number the system chose, which the fixture's
  // line is listening on now.
  TelnetLine other(parseTelnetEndpoint("telnet:127.0.0.1:" + std::to_string(line.port())), clock);
  try {
    other.open(LineSettings{});
    ADD_FAILURE() << "bound a port in use";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number, dosErrors::deviceIo);
  }
}

class TelnetLineConnectText : public TelnetLineTest {
 protected:
  // The fixture's constructor takes the endpoint text, so a different connect text needs a class
  // of its own.
  TelnetLineConnectText() : TelnetLineTest("telnet:127.0.0.1:0:CONNECT 2400/ARQ") {}
};

TEST_F(TelnetLineConnectText, AnswersWithTheSettingsText) {
  TestCaller caller(line.port());
  ASSERT_TRUE(boardGot("RING\r\n", {&caller}));
  line.write("ATA\r");
  ASSERT_TRUE(boardGot("CONNECT 2400/ARQ\r\n", {&caller}));
}

TEST(MakeTelnetLine, IsAPollSourceToo) {
  ManualClock clock;
  auto line = makeTelnetLine("telnet:127.0.0.1:0", clock);
  // The board's wait needs the descriptors too, so the object behind the returned pointer must
  // also be a PollSource.
  EXPECT_NE(dynamic_cast<PollSource*>(line.get()), nullptr);
}

}  // namespace
}  // namespace orva
