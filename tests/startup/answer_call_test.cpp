/*
 * Runs the start of a call, from the wait for a ring to the name prompt, on simulated time, line
 * and console. SimCall scripts a caller against the whole board through runBoard, while the tests
 * on ModemBoard open the port and call serveCall directly. serveCall is not expected to return: a
 * run ends with HangUp, or with SimStop when the simulated clock reaches its limit. The checks
 * then compare what went to the caller with what stayed on the sysop's screen.
 */
#include <gtest/gtest.h>
#include <regex>
#include "board/board.h"
#include "board/board_exits.h"
#include "platform/keys.h"
#include "platform/sim/sim_stop.h"
#include "startup/modem.h"
#include "startup/modem_board.h"
#include "startup/start_board.h"
#include "support/sim_call.h"
#include "terminal/call_clock.h"

namespace orva {
namespace {

// Plain text for searching; the regular expression in the first test repeats it with its brackets
// and question mark escaped.
const std::string ansiQuestion = "Would you like Ansi Color/Graphics (ENTER=No)? ";

TEST(RemoteCall, GetsTheSpeedLineTheVersionAndTheAnsiQuestion) {
  SimCall call{"starter-board"};
  call.connect("CONNECT 14400").when(ansiQuestion).type("N").when("Please enter your name: ").dropCarrier();
  call.run(runBoard);
  const std::string& caller = call.callerText();
  // The caller's screen is cleared first; then the centred lines and the question with a bell.
  const std::regex expected(
      "\r\n\f" + std::string(10, '\0') + std::string(19, ' ') +
      "14400 Baud connection at [0-2][0-9]:[0-5][0-9] on 04-02-94\r\n"
      "\r\n" +
      std::string(16, ' ') + "ORVANET v1.54 by The ORVANET Team - ID: ORVA-LNX\r\n" + "\r\n" +
      std::string(16, ' ') + "Would you like Ansi Color/Graphics \\(ENTER=No\\)\\? \x07" + "No\r\n");
  // The blanks in the pattern centre each line on 80 columns: the 48 characters of the version
  // line get (80 - 48) / 2 = 16.
  EXPECT_TRUE(std::regex_search(caller, expected)) << caller;
  EXPECT_EQ(caller.rfind("\r\n\f", 0), 0u) << "nothing before the cleared screen";
  EXPECT_NE(call.localText().find("\x1b[6;29H\x1b[0;1;33;44m   CONNECT 14400   "), std::string::npos);
  // The port is opened again after the connect.
  EXPECT_GE(call.line().openCount(), 2);
}

// What the line found out about the caller's terminal is the sysop's to see, not the caller's.
TEST(RemoteCall, TheSysopSeesTheCallersTerminal) {
  const std::string terminal = "Terminal: xterm-256color, 120 x 40, UTF-8 (detected)";
  SimCall call{"starter-board"};
  call.line().setCallerTerminal(terminal);
  call.connect("CONNECT 14400").when(ansiQuestion).type("N").when("Please enter your name: ").dropCarrier();
  call.run(runBoard);
  const std::string& local = call.localText();
  // The terminal line has 52 characters, so centring it puts (80 - 52) / 2 = 14 blanks in front.
  const std::size_t shown = local.find(std::string(14, ' ') + terminal + "\r\n");
  ASSERT_NE(shown, std::string::npos) << local;
  EXPECT_LT(local.find("ORVANET v1.54 by"), shown);
  EXPECT_GT(local.find(ansiQuestion), shown);
  EXPECT_EQ(call.callerText().find("Terminal:"), std::string::npos);
}

TEST(RemoteCall, OnlyYesTurnsOnColour) {
  const struct {
    const char* answer;
    bool colour;
  } cases[] = {{"Y", true}, {"y", true}, {"N", false}, {"A", false}, {"\r", false}};
  for (const auto& c : cases) {
    SimCall call{"starter-board"};
    call.connect("CONNECT 2400").when(ansiQuestion).type(c.answer).when("Please enter your name: ").dropCarrier();
    call.run(runBoard);
    const std::string& caller = call.callerText();
    const std::size_t asked = caller.find(ansiQuestion);
    ASSERT_NE(asked, std::string::npos) << c.answer;
    EXPECT_EQ(caller.find("\x1b[") != std::string::npos, c.colour) << c.answer;
    // For a yes, colour must come after the question; for the other answers the check above
    // already wants none anywhere.
    EXPECT_EQ(caller.find("\x1b[", asked) != std::string::npos, c.colour) << c.answer;
  }
}

TEST(RemoteCall, NoCarrierWithin45SecondsHangsUp) {
  ModemBoard m;
  openComPort(m.board);
  // 5 seconds longer than the board waits for a carrier.
  m.line().setAnswerDelay(50);
  m.line().addCaller("CONNECT 2400");
  EXPECT_THROW(serveCall(m.board), HangUp);
  EXPECT_EQ(m.line().callsAnswered(), 0);
  EXPECT_NE(m.console().written().find("\x1b[6;29H\x1b[0;1;37;46m    NO CARRIER    \x1b[0;1;36;40m"),
            std::string::npos);
  // 45 seconds from the answer, then the 2 seconds the message stands alone.
  EXPECT_NEAR(secondsSince(m.board, m.board.time.callStart), 47, 0.2);
}

TEST(RemoteCall, ACarrierAfter40SecondsIsStillTaken) {
  ModemBoard m;
  openComPort(m.board);
  m.line().setAnswerDelay(40);
  m.line().addCaller("CONNECT 9600");
  // After the connection the caller types nothing, so the clock's limit ends the run; 200 seconds
  // leave room for the 40 of delay.
  m.clock().setLimit(200);
  try {
    serveCall(m.board);
    FAIL() << "serveCall returned";
  } catch (const SimStop&) {
  }
  EXPECT_EQ(m.line().callsAnswered(), 1);
  EXPECT_EQ(m.board.config.portSpeed(), "9600");
  EXPECT_EQ(m.board.user.currentRecord[userField::phoneNumber], "Remote");
  EXPECT_FALSE(m.board.out.localOnly);
  EXPECT_NE(m.line().callerText().find("9600 Baud connection at "), std::string::npos);
}

// The sysop at the keyboard: ENTER for the sysop's session, SPACE for a local logon.
struct LocalSession : testing::Test {
  ModemBoard m;
  void SetUp() override { openComPort(m.board); }
  void start(const std::string& key) {
    // The key comes after 5 seconds, while serveCall waits for a call. The limit of 60 stays far
    // below the 1800 seconds of idle time allowed, so no time-out ends the session first.
    m.clock().schedule(5, [this, key] { m.console().press(key); });
    m.clock().setLimit(60);
    try {
      serveCall(m.board);
      FAIL() << "serveCall returned";
    } catch (const SimStop&) {
      // The session waits for the sysop's next key: the test ends there.
    }
  }
  void expectLocalSettings() {
    EXPECT_NE(m.console().written().find("\x1b[6;29H\x1b[0;1;37;45m  LOCAL INTERRUPT  \x1b[0;1;36m"),
              std::string::npos);
    EXPECT_TRUE(m.board.out.localOnly);
    EXPECT_EQ(m.board.time.timeLimitMinutes, 180);
    EXPECT_EQ(m.board.in.idleLimitSeconds, 1800);
    EXPECT_EQ(m.board.display.pageLength, 22);
    EXPECT_EQ(m.board.user.effectiveTransferAccess, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Only the 26 letters and 9 digits at the front are compared; what follows them is left open.
    EXPECT_EQ(m.board.user.effectiveMessageAccess.substr(0, 35), "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789");
    // Callers get a busy line meanwhile.
    ASSERT_FALSE(m.line().commands().empty());
    // ATH1 takes the modem off the hook. It has to be the last command sent, since a later hang-up
    // would free the line for callers.
    EXPECT_EQ(m.line().commands().back(), "ATH1");
    EXPECT_TRUE(m.line().callerText().empty());
  }
};

TEST_F(LocalSession, EnterOpensTheSysopSession) {
  start("\r");
  expectLocalSettings();
  EXPECT_EQ(m.board.user.currentUserName, "System Operator");
  // Relies on these slots being numbered in a row: one added between them is expected to hold N/A
  // too.
  for (int slot = userField::lastCallDate; slot <= userField::downloadBytes; ++slot)
    EXPECT_EQ(m.board.user.currentRecord[slot], "N/A") << slot;
  EXPECT_TRUE(m.board.out.statusLineShown);
}

TEST_F(LocalSession, SpaceStartsALocalLogon) {
  start(" ");
  expectLocalSettings();
  EXPECT_NE(m.console().plainText().find("Please enter your name: "), std::string::npos);
}

}  // namespace
}  // namespace orva
