// Callers who do not behave, one after another on the real program's telnet line: each is hung up by
// the idle time-out (or ends its call some other way), and the board goes on to serve the next.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "startup/telnet_board.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board and its callers

// Fast enough that the six minutes a caller may sit idle pass in six seconds; from noon, so that no
// daily event falls into the test.
const std::vector<std::string> quickIdleLimit = {"ORVANET_CLOCK_RATE=60", "ORVANET_CLOCK_START=2026-12-22T12:00:00"};
const std::string aytAnswer = "\r\n[Yes]\r\n";

std::string command(unsigned char verb, unsigned char option) {
  return {'\xff', static_cast<char>(verb), static_cast<char>(option)};
}

// A peer that undoes whatever the board says about an option: WILL is answered with DONT, WONT with DO,
// DO with WONT and DONT with WILL, for as long as the board keeps answering.
void undoEveryAnswer(Caller& caller) {
  for (unsigned char option : {0, 1, 3, 24, 31}) caller.type(command(251, option) + command(253, option));
  const unsigned char undo[] = {254, 253, 252, 251};   // for WILL, WONT, DO, DONT
  std::size_t parsed = 0;
  while (!caller.closedByBoard()) {
    const std::string& heard = caller.received();
    const std::size_t at = heard.find('\xff', parsed);
    if (at == std::string::npos || at + 2 >= heard.size()) {
      parsed = at == std::string::npos ? heard.size() : at;
      if (!caller.waitForMore(std::chrono::seconds(60))) return;
      continue;
    }
    const auto verb = static_cast<unsigned char>(heard[at + 1]);
    parsed = at + 2;
    if (verb < 251 || verb == 255) continue;   // a command without an option, or 0xFF in the text
    caller.type(command(undo[verb - 251], static_cast<unsigned char>(heard[at + 2])));
    parsed = at + 3;
  }
}

struct HostileCaller {
  const char* name;
  std::function<void(Caller&)> behave;   // from the board's first question on
  bool idleTimeOutExpected;
};

// Without 0xFF none of them is a telnet command: a subnegotiation that happens to begin would swallow
// everything after it.
std::string randomBytes(std::size_t count, int highest = 255) {
  std::mt19937 generator(1987);
  std::uniform_int_distribution<int> byte(0, highest);
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(byte(generator));
  return bytes;
}

void typeInPieces(Caller& caller, const std::string& bytes) {
  for (std::size_t at = 0; at < bytes.size() && !caller.closedByBoard(); at += 512) {
    caller.typeWhileListening(bytes.substr(at, 512));
    caller.waitForMore(std::chrono::seconds(1));
  }
}

void declineAnsi(Caller& caller) { Conversation(caller).answer(ansiQuestion, "N"); }

TEST(HostileCallers, EachIsHungUpAndTheNextCallerIsServed) {
  RunningBoard board({}, {}, {}, quickIdleLimit);
  const std::vector<HostileCaller> callers = {
      {"says nothing at all", [](Caller&) {}, true},
      {"sends random bytes",
       // In pieces, each after the board's answer to the one before, so that they reach one prompt
       // after another. They may answer questions and even log off: only the end of the call is certain.
       [](Caller& c) { typeInPieces(c, randomBytes(256 * 1024)); }, false},
      {"sends random keys", [](Caller& c) { typeInPieces(c, randomBytes(256 * 1024, 254)); }, false},
      {"types a line of 200,000 characters",
       [](Caller& c) {
         declineAnsi(c);
         ASSERT_TRUE(c.waitFor("Please enter your name: ")) << c.received();
         c.typeWhileListening(std::string(200000, 'x') + "\r");
       },
       true},
      {"opens a subnegotiation and never closes it",
       [](Caller& c) {
         declineAnsi(c);
         c.typeWhileListening("\xff\xfa\x18" + std::string(1 << 20, 'x'));
       },
       true},
      {"undoes every option answer",
       [](Caller& c) {
         declineAnsi(c);
         undoEveryAnswer(c);
       },
       true},
      {"keeps the line alive with AYT only",
       [](Caller& c) {
         declineAnsi(c);
         const std::size_t from = c.received().size();
         for (int i = 0; i < 120 && !c.closedByBoard(); ++i) {
           c.type("\xff\xf6");
           c.waitFor(aytAnswer, c.received().size(), std::chrono::seconds(1));
         }
         EXPECT_NE(c.received().find(aytAnswer, c.received().find(aytAnswer, from) + 1), std::string::npos)
             << "keep-alives go unanswered";
       },
       true},
  };
  for (const HostileCaller& h : callers) {
    SCOPED_TRACE(h.name);
    std::unique_ptr<Caller> caller = answeredCaller(board.port());
    ASSERT_TRUE(caller) << "the board no longer answers";
    h.behave(*caller);
    EXPECT_TRUE(caller->waitForClose(std::chrono::seconds(90))) << "still connected";
    if (h.idleTimeOutExpected) {
      EXPECT_NE(caller->received().find("KEY TIMEOUT"), std::string::npos) << caller->received().substr(0, 2000);
    }
    ASSERT_TRUE(board.running());
  }
  std::unique_ptr<Caller> next = answeredCaller(board.port());
  ASSERT_TRUE(next);
  Conversation call(*next);
  EXPECT_TRUE(call.answer(ansiQuestion, "N"));
  EXPECT_TRUE(call.sees("Please enter your name: ")) << next->received();
}

TEST(HostileCallers, AreYouThereIsAnsweredWithAShortLineAndTheCallGoesOn) {
  RunningBoard board;
  std::unique_ptr<Caller> caller = answeredCaller(board.port());
  ASSERT_TRUE(caller);
  const std::size_t before = caller->received().size();
  caller->type("\xff\xf6");
  ASSERT_TRUE(caller->waitFor(aytAnswer, before)) << caller->received();
  Conversation call(*caller);
  EXPECT_TRUE(call.answer(ansiQuestion, "N"));
  EXPECT_TRUE(call.sees("Please enter your name: ")) << caller->received();
}

}  // namespace
#endif
