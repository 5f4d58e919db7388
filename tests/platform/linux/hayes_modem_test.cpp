/*
 * Drives a modem that exists only in software through the calls a board makes on a real one. Bytes
 * the board writes are commands or data depending on the mode, and each call fills an Effects with
 * what goes back to the board, what goes to the caller and whether the caller is to be dropped or
 * refused. Time is passed in as seconds, so rings and guard times are tested without waiting, but
 * a test has to give its times in rising order. A call runs from callerArrived through ATA to a
 * hang-up by the board, which is needed even after the caller has left.
 */
#include "platform/linux/hayes_modem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

class Modem : public ::testing::Test {
 protected:
  Modem() {
    HayesModem::Effects fx;
    // Without DTR the modem answers no command, so each test starts with it raised.
    modem.setDtr(true, fx);
  }
  // What the board reads back after sending these bytes at this time.
  std::string send(const std::string& bytes, double at = 0) {
    // Cleared on each write, so a test that looks at fx after send sees the effects of that write
    // alone.
    fx = {};
    modem.boardWrites(bytes, at, fx);
    return fx.toBoard;
  }
  std::string tick(double at) {
    fx = {};
    modem.tick(at, fx);
    return fx.toBoard;
  }
  void ringAndAnswer(double at = 0) {
    fx = {};
    modem.callerArrived(at, fx);
    // Leaves the modem online with carrier, so the next bytes are data and need an escape before
    // they can be commands.
    ASSERT_EQ(send("ATA\r", at), "CONNECT 14400\r\n");
  }

  HayesModem modem{"CONNECT 14400"};
  HayesModem::Effects fx;
};

TEST_F(Modem, EveryCommandLineIsAnsweredOk) {
  // A chain of settings in one line gets a single OK, lower case is taken too, and text in front
  // of AT is skipped.
  for (const char* line : {"ATZ\r", "AT&F\r", "ATH0\r", "ATS0=0\r", "AT\r", "at\r", "AT&C1&D2S0=0V1X4\r",
                           "ATE0 Q0 M1 L2\r", "AT+MS=V32B,1,9600\r", "AT\\N3%C1\r", "junk before AT&F\r"}) {
    EXPECT_EQ(send(line), "OK\r\n") << line;
  }
}

TEST_F(Modem, CommandLinesAsTheBoardSendsThem) {
  // Nothing is echoed, and the pieces are kept from write to write until the carriage return
  // completes the line.
  EXPECT_EQ(send("A"), "");
  EXPECT_EQ(send("T"), "");
  EXPECT_EQ(send("Z"), "");
  EXPECT_EQ(send("\r"), "OK\r\n");
  EXPECT_EQ(send("\r\n\r\n"), "") << "empty lines get no answer";
  EXPECT_EQ(send("no command here\r"), "");
  EXPECT_EQ(send("ATX\bZ\r"), "OK\r\n") << "backspace edits the line";
  EXPECT_EQ(send("ATS0?\r"), "000\r\nOK\r\n");
  // Commands in a line run from left to right, so the query already sees the 3 just set; its
  // answer comes before the OK.
  EXPECT_EQ(send("ATS0=3S0?\r"), "003\r\nOK\r\n");
  EXPECT_EQ(send("ATZS0?\r"), "000\r\nOK\r\n") << "ATZ restores the registers";
  EXPECT_EQ(send("ATDT5551234\r"), "NO CARRIER\r\n");
  EXPECT_EQ(send("ATA\r"), "NO CARRIER\r\n") << "nobody is ringing";
  EXPECT_EQ(send("ATO\r"), "NO CARRIER\r\n");
}

TEST_F(Modem, RingsAtOnceAndEverySixSecondsUntilAnswered) {
  modem.callerArrived(100, fx);
  EXPECT_EQ(fx.toBoard, "RING\r\n");
  EXPECT_TRUE(modem.ringing());
  EXPECT_TRUE(modem.busy());
  EXPECT_FALSE(modem.carrier());
  EXPECT_DOUBLE_EQ(modem.nextDeadline(), 106);
  EXPECT_EQ(tick(105.9), "");
  EXPECT_EQ(tick(106), "RING\r\n");
  EXPECT_EQ(tick(111), "");
  // The ring at 106 makes the next one due at 112; a tick that comes late still gives it, once.
  EXPECT_EQ(tick(112.5), "RING\r\n");
  // The board's escape before its answer is noise in command mode; the answer is taken.
  EXPECT_EQ(send("+++", 113), "");
  EXPECT_EQ(send("ATA\r", 114), "CONNECT 14400\r\n");
  EXPECT_TRUE(modem.carrier());
  EXPECT_TRUE(modem.online());
  EXPECT_EQ(tick(130), "") << "no RING once answered";
  // A negative deadline means that no time is being waited for.
  EXPECT_LT(modem.nextDeadline(), 0);
}

TEST_F(Modem, ConnectTextIsTheLinesOwn) {
  HayesModem other("CONNECT 2400/ARQ");
  other.setDtr(true, fx);
  other.callerArrived(0, fx);
  fx = {};
  other.boardWrites("ATA\r", 1, fx);
  EXPECT_EQ(fx.toBoard, "CONNECT 2400/ARQ\r\n");
}

TEST_F(Modem, AutoAnswerAfterTheRingsOfRegisterZero) {
  send("ATS0=2\r");
  fx = {};
  modem.callerArrived(0, fx);
  EXPECT_EQ(fx.toBoard, "RING\r\n");
  // The ring on arrival is the first and the one at 6 the second, which reaches the 2 in the
  // register, so the modem answers in the same tick without an ATA.
  EXPECT_EQ(tick(6), "RING\r\nCONNECT 14400\r\n");
  EXPECT_TRUE(modem.carrier());
}

TEST_F(Modem, OnlineDataGoesToTheCaller) {
  ringAndAnswer();
  EXPECT_EQ(send("Hello ATH0\r", 1), "");
  EXPECT_EQ(fx.toCaller, "Hello ATH0\r");
  EXPECT_TRUE(modem.carrier());
}

struct EscapeCase {
  const char* name;
  std::vector<std::pair<double, std::string>> writes;   // board time, bytes
  double checkAt;
  bool commandMode;
};

TEST_F(Modem, EscapeNeedsItsGuardTimes) {
  const std::vector<EscapeCase> cases = {
      {"silence before and after", {{2, "+++"}}, 3.0, true},
      {"pluses one by one", {{2, "+"}, {2.5, "+"}, {2.9, "+"}}, 3.9, true},
      {"too soon after data", {{2, "x"}, {2.5, "+++"}}, 4, false},
      {"closing guard not yet over", {{2, "+++"}}, 2.9, false},
      {"data after the pluses", {{2, "+++"}, {2.5, "y"}}, 4, false},
      {"a fourth plus", {{2, "++++"}}, 4, false},
      {"pluses too far apart", {{2, "+"}, {3.5, "+"}, {3.6, "+"}}, 5, false},
  };
  // The call is answered at 0, so pluses at 2 follow a long enough silence. The closing guard
  // lasts one second: at 3.0 command mode is reached, at 2.9 not yet. Single pluses may be 0.5
  // apart, but 1.5 breaks the sequence.
  for (const auto& c : cases) {
    modem = HayesModem("CONNECT 14400");
    HayesModem::Effects ignored;
    modem.setDtr(true, ignored);
    ringAndAnswer();
    for (const auto& [at, bytes] : c.writes) send(bytes, at);
    std::string said = tick(c.checkAt);
    EXPECT_EQ(said, c.commandMode ? "OK\r\n" : "") << c.name;
    EXPECT_EQ(modem.online(), !c.commandMode) << c.name;
    // The escape changes only the mode; the call stays up either way.
    EXPECT_TRUE(modem.carrier()) << c.name;
  }
}

TEST_F(Modem, OnlyPlainOnlineDataIsTakenWithoutItsTime) {
  EXPECT_FALSE(modem.takeUntimed("text")) << "in command mode";
  ringAndAnswer();
  EXPECT_TRUE(modem.takeUntimed("text\r\n"));
  EXPECT_FALSE(modem.takeUntimed("")) << "nothing to time";
  EXPECT_FALSE(modem.takeUntimed("1+1")) << "an escape character";
  // Gives the untimed text above the time 0.5, which leaves 1.5 seconds of silence before the
  // pluses at 2.
  modem.timeData(0.5);
  send("+++", 2);
  EXPECT_FALSE(modem.takeUntimed("x")) << "an escape waiting out its guard";
  // The guard ended at 3, so the escape's own OK comes first. Register 2 holds the escape
  // character, and 35 is "#"; the O then goes back online, which gives the CONNECT.
  ASSERT_EQ(send("ATS2=35O\r", 3.5), "OK\r\nCONNECT 14400\r\n");
  EXPECT_TRUE(modem.takeUntimed("1+1")) << "+ is no escape any more";
  EXPECT_FALSE(modem.takeUntimed("#1"));
}

// Data taken without its time counts as written at the next time the modem is told.
TEST_F(Modem, UntimedDataCountsFromTheNextTimeTold) {
  struct Step {
    double at;           // negative: untimed data
    const char* bytes;   // null: only the time is told
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool commandMode;   // at 6
  };
  // The pluses at 3.5 need silence before them. Data told at 2 leaves 1.5 seconds, enough; told at
  // 3 it leaves 0.5, too little; not told at all, it counts as written at 3.5 itself.
  const std::vector<Case> cases = {
      {"told before the escape", {{-1, "x"}, {2, nullptr}, {3.5, "+++"}}, true},
      {"not told: the escape follows it at once", {{-1, "x"}, {3.5, "+++"}}, false},
      {"told too late for the escape", {{-1, "x"}, {3, nullptr}, {3.5, "+++"}}, false},
      {"between the pluses", {{2, "+"}, {-1, "y"}, {2.5, "++"}}, false},
  };
  for (const Case& c : cases) {
    modem = HayesModem("CONNECT 14400");
    HayesModem::Effects ignored;
    modem.setDtr(true, ignored);
    ringAndAnswer();
    for (const Step& step : c.steps) {
      if (step.at < 0) EXPECT_TRUE(modem.takeUntimed(step.bytes)) << c.name;
      else if (step.bytes) send(step.bytes, step.at);
      else modem.timeData(step.at);
    }
    // At 6 the closing guard of pluses sent at 3.5 is long over, so an escape that was going to
    // count has counted.
    EXPECT_EQ(tick(6), c.commandMode ? "OK\r\n" : "") << c.name;
    EXPECT_EQ(modem.online(), !c.commandMode) << c.name;
  }
}

TEST_F(Modem, EscapeThenHangUp) {
  ringAndAnswer();
  send("+++", 2);
  EXPECT_DOUBLE_EQ(modem.nextDeadline(), 3);
  // Nothing ticked the modem at 3, so this write brings two answers: the first OK is the escape's,
  // the second that of ATH0.
  EXPECT_EQ(send("ATH0\r", 3.2), "OK\r\nOK\r\n") << "the guard ends before the command is taken";
  EXPECT_TRUE(fx.dropCaller);
  EXPECT_FALSE(modem.carrier());
  EXPECT_FALSE(modem.busy());
}

TEST_F(Modem, EscapeThenBackOnline) {
  ringAndAnswer();
  send("+++", 2);
  EXPECT_EQ(send("ATO\r", 3.5), "OK\r\nCONNECT 14400\r\n");
  EXPECT_TRUE(modem.online());
  send("data", 4);
  EXPECT_EQ(fx.toCaller, "data");
}

TEST_F(Modem, DroppingDtrHangsUp) {
  ringAndAnswer();
  fx = {};
  modem.setDtr(false, fx);
  EXPECT_TRUE(fx.dropCaller);
  EXPECT_FALSE(modem.carrier());
  EXPECT_EQ(send("ATZ\r"), "") << "no commands without DTR";
  modem.setDtr(true, fx);
  // Raising DTR again is enough for commands to be taken, with no reset in between.
  EXPECT_EQ(send("ATZ\r"), "OK\r\n");
}

TEST_F(Modem, DroppingDtrLeavesARingingCallerRinging) {
  modem.callerArrived(0, fx);
  fx = {};
  modem.setDtr(false, fx);
  // Only a connected caller is dropped with DTR; this one has not been answered yet.
  EXPECT_FALSE(fx.dropCaller);
  EXPECT_TRUE(modem.ringing());
  modem.setDtr(true, fx);
  EXPECT_EQ(send("ATA\r", 1), "CONNECT 14400\r\n");
}

TEST_F(Modem, OffHookIsBusyUntilOnHook) {
  EXPECT_FALSE(modem.busy());
  EXPECT_EQ(send("ATH1\r"), "OK\r\n");
  EXPECT_TRUE(modem.busy());
  EXPECT_EQ(send("ATH0\r"), "OK\r\n");
  EXPECT_FALSE(modem.busy());
  send("ATH1\r");
  fx = {};
  modem.setDtr(false, fx);
  EXPECT_FALSE(modem.busy()) << "DTR drop puts the modem on hook";
}

TEST_F(Modem, OffHookWhileRingingTurnsTheCallerAway) {
  modem.callerArrived(0, fx);
  send("ATH1\r", 1);
  // Refused rather than dropped, as no connection had been made. The line stays busy afterwards
  // because the modem is now off hook.
  EXPECT_TRUE(fx.refuseCaller);
  EXPECT_FALSE(modem.ringing());
  EXPECT_TRUE(modem.busy());
}

TEST_F(Modem, ResetWhileConnectedHangsUp) {
  ringAndAnswer();
  send("+++", 2);
  send("ATZ\r", 3.5);
  EXPECT_TRUE(fx.dropCaller);
  EXPECT_FALSE(modem.carrier());
}

// A caller who leaves takes the carrier with them but not the call: what the board writes before it hangs
// up reaches nobody, and the next caller is taken only once the board has hung up.
TEST_F(Modem, TheNextCallerWaitsUntilTheBoardHasHungUp) {
  struct Step {
    double at;
    const char* bytes;      // null: DTR drops and comes back
  };
  struct Case {
    const char* name;
    bool inCommandMode;     // the board had escaped before the caller left
    std::vector<Step> steps;
    std::string boardHears;
    bool takesCallers;
  };
  // With the caller gone, an escape in the text no longer leads to command mode, so the ATH0 after
  // it is not obeyed. In the last case DTR has already hung up and the modem is in command mode:
  // the pluses are noise there, and the one OK belongs to ATH0.
  const std::vector<Case> cases = {
      {"text that holds a command", false, {{5, "shown a page at a time\r\nATH0\r\nATZ\r"}}, "", false},
      {"an escape in the text", false, {{5, "+++"}, {7, "ATA\r"}, {8, "ATH0\r"}}, "", false},
      {"commands without a call", true, {{5, "ATA\r"}, {6, "ATO\r"}}, "NO CARRIER\r\nNO CARRIER\r\n", false},
      {"off hook is no hang-up", true, {{5, "ATH1\r"}}, "OK\r\n", false},
      {"the hang-up command", true, {{5, "ATH0\r"}}, "OK\r\n", true},
      {"the reset command", true, {{5, "ATZ\r"}}, "OK\r\n", true},
      {"DTR dropped", false, {{5, "text"}, {6, nullptr}}, "", true},
      {"the hang-up sequence", false, {{6, nullptr}, {8, "+++"}, {10, "ATH0\r"}}, "OK\r\n", true},
  };
  for (const Case& c : cases) {
    modem = HayesModem("CONNECT 14400");
    HayesModem::Effects ignored;
    modem.setDtr(true, ignored);
    ringAndAnswer();
    if (c.inCommandMode) {
      send("+++", 2);
      ASSERT_EQ(tick(3.5), "OK\r\n") << c.name;
    }
    modem.callerLeft();
    EXPECT_FALSE(modem.carrier()) << c.name;
    // Busy without carrier is what keeps the next caller out until the board hangs up.
    EXPECT_TRUE(modem.busy()) << c.name;
    std::string heard, toCaller;
    for (const Step& step : c.steps) {
      fx = {};
      if (step.bytes) {
        heard += send(step.bytes, step.at);
      } else {
        // DTR goes down and up with no time in between, and that alone has to count as a hang-up.
        modem.setDtr(false, fx);
        modem.setDtr(true, fx);
      }
      toCaller += fx.toCaller;
      // The caller has already left, so hanging up must not ask for anyone to be dropped or
      // refused.
      EXPECT_FALSE(fx.dropCaller || fx.refuseCaller) << c.name;
    }
    // Late enough for a guard time or a ring still pending to show itself as unexpected output.
    heard += tick(30);
    EXPECT_EQ(heard, c.boardHears) << c.name;
    EXPECT_EQ(toCaller, "") << c.name;
    EXPECT_FALSE(modem.carrier()) << c.name;
    EXPECT_EQ(modem.waitingForHangUp(), !c.takesCallers) << c.name;
    // The rest takes a new call right through to carrier, which only a modem that has been hung up
    // can do.
    if (!c.takesCallers) continue;
    EXPECT_FALSE(modem.busy()) << c.name;
    fx = {};
    modem.callerArrived(31, fx);
    EXPECT_EQ(fx.toBoard, "RING\r\n") << c.name;
    EXPECT_EQ(send("ATA\r", 32), "CONNECT 14400\r\n") << c.name;
    EXPECT_TRUE(modem.carrier()) << c.name;
  }
}

TEST_F(Modem, ACallerWhoRingsOffLeavesNothingToHangUp) {
  modem.callerArrived(0, fx);
  modem.callerLeft();
  EXPECT_FALSE(modem.busy());
  EXPECT_FALSE(modem.waitingForHangUp());
  // Had the caller still been ringing, rings would have been due from 6 on.
  EXPECT_EQ(tick(20), "") << "no more rings";
  EXPECT_EQ(send("ATA\r", 21), "NO CARRIER\r\n");
}

}  // namespace
}  // namespace orva
