/*
 * Feeds TelnetCodec plain strings, with no socket or clock, and checks the two streams decode()
 * appends to: data for the board and replies owed to the caller. A codec remembers option state
 * and half-read commands between calls, so a test plays a conversation by calling start() or an
 * ask method first and then handing in the peer's bytes, in one piece or several. The early tests
 * cover decoding, the terminal's type and window size, and CR handling. The later ones check that
 * negotiation settles and falls silent, even with a peer that contradicts or floods the board.
 */
#include "platform/linux/telnet_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

// The three-character brace list keeps the option byte even when it is 0, as binary is in the
// telnet standard; a C string would end there.
std::string cmd(unsigned char verb, unsigned char option) {
  return {static_cast<char>(telnet::iac), static_cast<char>(verb), static_cast<char>(option)};
}

const std::string IAC(1, '\xff');
const std::string willEcho = cmd(telnet::will, telnet::echo);
const std::string willSga = cmd(telnet::will, telnet::suppressGoAhead);
const std::string doSga = cmd(telnet::doOption, telnet::suppressGoAhead);
const std::string doEcho = cmd(telnet::doOption, telnet::echo);

// The reads of one case go through the same codec in order, and data and reply are the totals
// after the last read.
struct DecodeCase {
  const char* name;
  bool started;                       // the board's opening offer was made first
  std::vector<std::string> reads;     // what the caller's bytes look like, read by read
  std::string data;
  std::string reply;                  // answers owed to the caller (the offer itself left out)
};

TEST(TelnetCodec, DecodeTable) {
  using namespace std::string_literals;
  // Both stand for options the codec will not take up in the direction asked. The board asks
  // callers for their terminal type but refuses to give one itself, so DO 24 gets WONT 24. The 34
  // is the \x22 of the split verb case.
  const unsigned char linemode = 34, ttype = 24;
  // Literals are broken before a "b" or "c" because a hex escape swallows every hex digit that
  // follows, and the s suffix keeps an embedded NUL from ending the string. In the case of IAC IAC
  // inside a subnegotiation, FF FF is an escaped data byte, so the F0 after it is data too, and
  // the block ends at the later FF F0.
  const std::vector<DecodeCase> cases = {
      {"plain text", false, {"hello"}, "hello", ""},
      {"IAC IAC is one 0xFF", false, {"a\xff\xff" "b"}, "a\xff" "b", ""},
      {"IAC IAC split between reads", false, {"a\xff", "\xff" "b"}, "a\xff" "b", ""},
      {"CR NUL is one CR", false, {"x\r\0y"s}, "x\ry", ""},
      {"CR LF is one CR", false, {"x\r\ny"}, "x\ry", ""},
      {"CR NUL split", false, {"x\r", "\0y"s}, "x\ry", ""},
      {"CR LF split", false, {"x\r", "\ny"}, "x\ry", ""},
      {"CR CR stays two", false, {"\r\r\n"}, "\r\r", ""},
      {"lone LF passes", false, {"a\nb"}, "a\nb", ""},
      {"NUL without CR passes", false, {"a\0b"s}, "a\0b"s, ""},
      {"commands between CR and LF", false, {"\r" + cmd(telnet::will, linemode) + "\n"}, "\r", cmd(telnet::dont, linemode)},
      {"NOP and GA dropped", false, {"a\xff\xf1" "b\xff\xf9" "c"}, "abc", ""},
      {"subnegotiation skipped", false, {"a\xff\xfa\x18\x00xterm\xff\xf0" "b"s}, "ab", ""},
      {"a subnegotiation of a megabyte is skipped whole", false,
       {"a\xff\xfa\x18" + std::string(1 << 20, 'x') + "\xff\xf0" "b"}, "ab", ""},
      {"AYT answered with a line of its own", false, {"a\xff\xf6" "b"}, "ab", "\r\n[Yes]\r\n"},
      {"AYT split from its IAC", false, {"a\xff", "\xf6" "b"}, "ab", "\r\n[Yes]\r\n"},
      {"subnegotiation split across reads", false, {"a\xff\xfa\x1f\x00"s, "\x50\x00\x19\xff"s, "\xf0" "b"s}, "ab", ""},
      {"IAC IAC inside subnegotiation does not end it", false, {"\xff\xfa\x18\xff\xff\xf0z\xff\xf0" "b"}, "b", ""},
      {"option verb split from its option", false, {"a\xff", "\xfb", "\x22" "b"}, "ab", cmd(telnet::dont, linemode)},
      {"unknown remote option refused", false, {cmd(telnet::will, linemode)}, "", cmd(telnet::dont, linemode)},
      {"unknown local option refused", false, {cmd(telnet::doOption, ttype)}, "", cmd(telnet::wont, ttype)},
      {"refusal of an option never on is not answered", false, {cmd(telnet::dont, ttype) + cmd(telnet::wont, linemode)}, "", ""},
      {"client asks for binary", false, {cmd(telnet::doOption, telnet::binary)}, "", cmd(telnet::will, telnet::binary)},
      {"offer accepted: no answer", true, {doEcho + doSga + willSga}, "", ""},
      {"re-announcements get no answer", true, {doEcho + doSga + willSga, doEcho + willSga + doSga, doEcho}, "", ""},
      {"echo refused after it was on", true, {doEcho, cmd(telnet::dont, telnet::echo), cmd(telnet::dont, telnet::echo)},
       "", cmd(telnet::wont, telnet::echo)},
      {"offer refused: no answer to the refusal", true,
       {cmd(telnet::dont, telnet::echo) + cmd(telnet::wont, telnet::suppressGoAhead)}, "", ""},
  };
  for (const auto& c : cases) {
    TelnetCodec codec;
    // The offer goes into a string of its own, so that reply holds nothing but answers to what the
    // caller sent.
    std::string offer;
    if (c.started) codec.start(offer);
    std::string data, reply;
    for (const auto& read : c.reads) codec.decode(read, data, reply);
    EXPECT_EQ(data, c.data) << c.name;
    // Exact equality catches surplus answers as well as lost ones: in the refused echo case two
    // DONTs must give a single WONT, since the second finds the option already off.
    EXPECT_EQ(reply, c.reply) << c.name;
  }
}

TEST(TelnetCodec, OfferEchoAndSuppressGoAhead) {
  TelnetCodec codec;
  std::string offer;
  codec.start(offer);
  EXPECT_EQ(offer, willEcho + willSga + doSga + cmd(telnet::doOption, telnet::terminalType) +
                       cmd(telnet::doOption, telnet::windowSize));
  std::string data, reply;
  codec.decode(doEcho + doSga + willSga, data, reply);
  EXPECT_TRUE(codec.localEnabled(telnet::echo));
  EXPECT_TRUE(codec.localEnabled(telnet::suppressGoAhead));
  EXPECT_TRUE(codec.remoteEnabled(telnet::suppressGoAhead));
  std::string again;
  // Terminal type and window size are still unanswered here, so the empty result also shows that a
  // pending request is not sent twice.
  codec.start(again);
  EXPECT_EQ(again, "") << "asking for what is in force sends nothing";
}

// The bytes go in as they are, so a 0xFF among them must already be doubled by whoever calls this.
std::string sub(unsigned char option, const std::string& bytes) {
  return "\xff\xfa" + std::string(1, static_cast<char>(option)) + bytes + "\xff\xf0";
}
// The leading 0 marks a name being told and the 1 in sendType a name being asked for. It is built
// with a count because the literal "\0" would convert to an empty string.
std::string typeIs(const std::string& name) { return sub(telnet::terminalType, std::string(1, '\0') + name); }
const std::string sendType = sub(telnet::terminalType, "\x01");

// A terminal is asked for its names until its list ends: repeats its last, comes round to its first,
// or is as long as the line keeps.
TEST(TelnetCodec, TerminalTypesAreAskedUntilTheListEnds) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;   // the caller's, one a turn, each after the board's last reply
    std::vector<std::string> types;
    std::size_t requests;
  };
  // Twenty names against the eight that are kept. WILL brings the first request and T0 to T6 one
  // more each, which makes 8; T7 fills the list, and the names after it are neither stored nor
  // answered with a request.
  std::vector<std::string> endless = {cmd(telnet::will, telnet::terminalType)};
  for (int i = 0; i < 20; ++i) endless.push_back(typeIs("T" + std::to_string(i)));
  const std::vector<Case> cases = {
      {"one name, repeated", {cmd(telnet::will, telnet::terminalType), typeIs("XTERM"), typeIs("XTERM")}, {"XTERM"}, 2},
      {"a list that comes round",
       {cmd(telnet::will, telnet::terminalType), typeIs("MUDLET"), typeIs("ANSI-TRUECOLOR"), typeIs("MTTS 2825"),
        typeIs("MUDLET")},
       {"MUDLET", "ANSI-TRUECOLOR", "MTTS 2825"}, 4},
      {"a list that repeats its last",
       {cmd(telnet::will, telnet::terminalType), typeIs("syncterm"), typeIs("ansi-bbs"), typeIs("ansi-bbs")},
       {"syncterm", "ansi-bbs"}, 3},
      {"a list without end is cut", endless, {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"}, 8},
      {"refused", {cmd(telnet::wont, telnet::terminalType)}, {}, 0},
      {"a name never offered is not taken", {typeIs("VT100")}, {}, 0},
      {"a name with an escaped 0xFF", {cmd(telnet::will, telnet::terminalType), typeIs("A\xff\xff" "B"), typeIs("A\xff\xff" "B")},
       {"A\xff" "B"}, 2},
  };
  for (const Case& c : cases) {
    TelnetCodec codec;
    std::string offer, data, reply;
    codec.start(offer);
    EXPECT_TRUE(codec.terminalAnswersDue()) << c.name;
    // Replies pile up over all the turns, so the count below covers the whole exchange. For "one
    // name, repeated", WILL and the first XTERM each bring a request and the second XTERM ends the
    // list: 2.
    for (const std::string& answer : c.answers) codec.decode(answer, data, reply);
    EXPECT_EQ(codec.terminalTypes(), c.types) << c.name;
    std::size_t requests = 0;
    for (std::size_t at = reply.find(sendType); at != std::string::npos; at = reply.find(sendType, at + 1)) ++requests;
    EXPECT_EQ(requests, c.requests) << c.name;
    EXPECT_EQ(data, "") << c.name;
    // Refusing the window size settles the other open question, so whatever is still due must
    // concern the terminal type.
    codec.decode(cmd(telnet::wont, telnet::windowSize), data, reply);
    // A name sent without a WILL before it leaves the board's question open, so that one case
    // still waits. In the others the list has ended or was refused.
    EXPECT_EQ(codec.terminalAnswersDue(), std::string(c.name) == "a name never offered is not taken") << c.name;
  }
}

TEST(TelnetCodec, WindowSizeAsToldAndRetold) {
  TelnetCodec codec;
  std::string offer, data, reply;
  codec.start(offer);
  codec.decode(cmd(telnet::wont, telnet::terminalType) + cmd(telnet::will, telnet::windowSize), data, reply);
  EXPECT_TRUE(codec.terminalAnswersDue()) << "agreed, but no size yet";
  // Agreeing to tell the size, or refusing the type, is not news; a size that arrives is.
  EXPECT_FALSE(codec.takeTerminalNews());
  // Columns, then rows, each two bytes with the high one first: 00 50 is 80 and 00 18 is 24. The
  // explicit length is needed because of the NULs.
  codec.decode(sub(telnet::windowSize, std::string("\0\x50\0\x18", 4)) + "a", data, reply);
  EXPECT_FALSE(codec.terminalAnswersDue());
  EXPECT_TRUE(codec.takeTerminalNews());
  EXPECT_FALSE(codec.takeTerminalNews()) << "news once";
  EXPECT_EQ(codec.columns(), 80);
  EXPECT_EQ(codec.rows(), 24);
  // A resize, split across reads, with a width of 255 escaped.
  codec.decode(std::string("\xff\xfa\x1f\x00\xff", 5), data, reply);
  // The earlier read stopped on the first half of the doubled 0xFF and this one opens with the
  // second half. Joined and unescaped, the size is 00 FF 00 32, or 255 by 50.
  codec.decode(std::string("\xff\x00\x32\xff\xf0", 5) + "b", data, reply);
  EXPECT_TRUE(codec.takeTerminalNews());
  EXPECT_EQ(codec.columns(), 255);
  EXPECT_EQ(codec.rows(), 50);
  // A size of the wrong length is no size.
  codec.decode(sub(telnet::windowSize, std::string("\0\x50\0", 3)), data, reply);
  EXPECT_FALSE(codec.takeTerminalNews());
  EXPECT_EQ(data, "ab");
  EXPECT_EQ(reply, "");
}

TEST(TelnetCodec, BinaryModeKeepsCrPairs) {
  using namespace std::string_literals;
  TelnetCodec codec;
  std::string ask, data, reply;
  codec.askRemote(telnet::binary, true, ask);
  EXPECT_EQ(ask, cmd(telnet::doOption, telnet::binary));
  // The agreement and the data share one read, so binary must take effect at the very next byte.
  // Without it the same data would come out as "a\rb\r".
  codec.decode(cmd(telnet::will, telnet::binary) + "a\r\0b\r\n"s, data, reply);
  EXPECT_EQ(reply, "");
  EXPECT_EQ(data, "a\r\0b\r\n"s);
  EXPECT_TRUE(codec.remoteEnabled(telnet::binary));
}

TEST(TelnetCodec, TransparentModeKeepsCrPairs) {
  using namespace std::string_literals;
  TelnetCodec codec;
  std::string data, reply;
  // Unlike binary, this mode is set on the codec alone and sends the peer nothing. It stops the
  // folding of CR pairs, but a doubled 0xFF still becomes one.
  codec.setTransparent(true);
  codec.decode("a\r\0b\r\n\xff\xff"s, data, reply);
  EXPECT_EQ(data, "a\r\0b\r\n\xff"s);
  codec.setTransparent(false);
  data.clear();
  codec.decode("a\r\0"s, data, reply);
  EXPECT_EQ(data, "a\r");
}

// RFC 1143: a request made while the opposite one is still unanswered is queued, not sent.
TEST(TelnetCodec, QueuedRequestGoesOutWhenTheFirstIsAnswered) {
  TelnetCodec codec;
  std::string out, data;
  // WILL goes out at once and is unanswered from then on. The next call queues the opposite, the
  // third cancels that, and the fourth queues it again, so one command is on the wire and "off" is
  // waiting.
  codec.askLocal(telnet::binary, true, out);
  codec.askLocal(telnet::binary, false, out);
  codec.askLocal(telnet::binary, true, out);
  codec.askLocal(telnet::binary, false, out);
  EXPECT_EQ(out, cmd(telnet::will, telnet::binary));
  out.clear();
  codec.decode(cmd(telnet::doOption, telnet::binary), data, out);
  EXPECT_EQ(out, cmd(telnet::wont, telnet::binary));
  // The option counts as off once WONT has been sent, without waiting for the DONT that confirms
  // it.
  EXPECT_FALSE(codec.localEnabled(telnet::binary));
  out.clear();
  codec.decode(cmd(telnet::dont, telnet::binary), data, out);
  EXPECT_EQ(out, "");
  EXPECT_FALSE(codec.localEnabled(telnet::binary));
}

// Two ends that both insist on their modes settle in a few exchanges and then fall silent.
TEST(TelnetCodec, NegotiationBetweenTwoEndsEnds) {
  TelnetCodec board, caller;
  std::string toCaller, toBoard, data;
  board.start(toCaller);
  caller.askLocal(telnet::echo, true, toBoard);       // both want to echo: only one may
  caller.askRemote(telnet::echo, true, toBoard);
  caller.askLocal(telnet::binary, true, toBoard);
  board.askLocal(telnet::binary, true, toCaller);
  int exchanges = 0;
  while ((!toCaller.empty() || !toBoard.empty()) && exchanges < 20) {
    // Both ends decode before either sees the other's new output, so their commands cross on the
    // way as they can on a real line.
    std::string a, b;
    caller.decode(toCaller, data, a);
    board.decode(toBoard, data, b);
    toBoard = a;
    toCaller = b;
    ++exchanges;
  }
  // The cap of 20 in the loop lets a negotiation that never settles fail here instead of hanging
  // the test.
  EXPECT_LT(exchanges, 5);
  EXPECT_EQ(data, "");
  EXPECT_TRUE(board.localEnabled(telnet::echo));
  EXPECT_TRUE(board.localEnabled(telnet::binary));
  EXPECT_TRUE(board.remoteEnabled(telnet::binary));
  // The caller's DO agrees to the board's echo, while its own WILL echo is refused, so just one
  // side echoes.
  EXPECT_FALSE(board.remoteEnabled(telnet::echo));
}

TEST(TelnetCodec, AreYouThereGoesUnansweredInAProgramsStream) {
  TelnetCodec codec;
  std::string data, reply;
  codec.setTransparent(true);
  // Outside this mode the same bytes are answered with "\r\n[Yes]\r\n", which would land in the
  // middle of the program's stream. The command itself is still taken out of the data.
  codec.decode("a\xff\xf6" "b", data, reply);
  EXPECT_EQ(data, "ab");
  EXPECT_EQ(reply, "");
}

// The verb that undoes what the board just said: a peer that answers WILL with DONT, WONT with DO and
// so on would keep a naive end busy for ever.
std::string contrary(const std::string& commands) {
  std::string out;
  // Expects nothing but three-byte commands, which holds for the opening offer and the answers to
  // it. Adding to i, not subtracting from the unsigned size, keeps an empty string from wrapping
  // round.
  for (std::size_t i = 0; i + 2 < commands.size(); i += 3) {
    const auto verb = static_cast<unsigned char>(commands[i + 1]);
    const unsigned char flipped = verb == telnet::will   ? telnet::dont
                                  : verb == telnet::wont ? telnet::doOption
                                  : verb == telnet::doOption ? telnet::wont
                                                             : telnet::will;
    out += cmd(flipped, static_cast<unsigned char>(commands[i + 2]));
  }
  return out;
}

TEST(TelnetCodec, APeerThatUndoesEveryAnswerIsLeftAfterAWhile) {
  TelnetCodec board;
  std::string toCaller, data;
  board.start(toCaller);
  int exchanges = 0;
  // The peer never gives in, so the loop can end early only if the codec itself stops answering;
  // the cap bounds the run if it does not.
  while (!toCaller.empty() && exchanges < 10000) {
    std::string answers;
    board.decode(contrary(toCaller), data, answers);
    toCaller = answers;
    ++exchanges;
  }
  EXPECT_TRUE(toCaller.empty()) << "still answering after " << exchanges << " exchanges";
  EXPECT_EQ(data, "");
}

TEST(TelnetCodec, AFloodOfRequestsGetsFewAnswersButOwnRequestsStillSettle) {
  const unsigned char naws = 31;
  TelnetCodec board;
  std::string flood, data, reply;
  // Binary is turned on and off by turns, so each request asks for a change and would normally be
  // owed an answer.
  for (int i = 0; i < 10000; ++i)
    flood += cmd(telnet::will, naws) + cmd(i % 2 ? telnet::dont : telnet::doOption, telnet::binary);
  board.decode(flood, data, reply);
  // The flood is 10000 rounds of 6 bytes, so the reply must stay under 600 bytes, fewer than 200
  // commands.
  EXPECT_LT(reply.size(), flood.size() / 100) << "every request answered";
  EXPECT_EQ(data, "");
  // The board asks for binary for an external program: the peer's agreement still counts.
  const bool wasOn = board.localEnabled(telnet::binary);
  std::string ask;
  // The flood may leave binary either on or off, so the board asks for the opposite of what it
  // finds, which is sure to need a command.
  board.askLocal(telnet::binary, !wasOn, ask);
  ASSERT_EQ(ask, cmd(wasOn ? telnet::wont : telnet::will, telnet::binary));
  reply.clear();
  board.decode(cmd(wasOn ? telnet::dont : telnet::doOption, telnet::binary), data, reply);
  // The peer's command answers the board's own request, so it changes the state but is owed no
  // reply.
  EXPECT_EQ(reply, "");
  EXPECT_EQ(board.localEnabled(telnet::binary), !wasOn);
}

TEST(TelnetCodec, EscapeDoublesIac) {
  EXPECT_EQ(TelnetCodec::escape("a\xff" "b\xff"), "a\xff\xff" "b\xff\xff");
  // CR LF passes unchanged: escaping concerns 0xFF and nothing else.
  EXPECT_EQ(TelnetCodec::escape("plain\r\n"), "plain\r\n");
}

}  // namespace
}  // namespace orva
