// The real program stopped by a signal while Ada is on the line: at the main menu, in a door, in a
// download. Her call ends as the sysop's hang-up ends it, recorded, nothing the board started outlives
// it, and the program exits 0; a second signal ends it at once.
#include <gtest/gtest.h>
#include <dirent.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/linux/transfer_bytes.h"
#include "records/user_fields.h"
#include "startup/telnet_board.h"
#include "transfer/telnet_files.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

namespace fs = std::filesystem;
using namespace orva::testing;   // the running board, its callers and accounts

// What still runs in the board's session (it leads one of its own): a door or a driver left behind.
std::vector<std::string> leftInSession(pid_t session) {
  std::vector<std::string> left;
  DIR* proc = ::opendir("/proc");
  while (dirent* entry = proc ? ::readdir(proc) : nullptr) {
    if (!std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) continue;
    const std::string stat = orva::fileBytes(fs::path("/proc") / entry->d_name / "stat");
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(stat.substr(nameEnd + 1));
    char state = 0;
    long parent = 0, group = 0, sessionId = 0;
    fields >> state >> parent >> group >> sessionId;
    if (sessionId == session && state != 'Z' && state != 'X') left.push_back(stat.substr(0, nameEnd + 1));
  }
  if (proc) ::closedir(proc);
  return left;
}

// A door that tells where it runs and waits for ever; one that also shrugs off the hang-up signal.
void addDoors(const fs::path& home) {
  addAda(home);
  std::ofstream(home / "DOORS" / "WAIT.BAT") << "printf 'Waiting door\\r\\n'\nwhile :; do sleep 1; done\n";
  std::ofstream(home / "DOORS" / "STUBBORN.BAT") << "trap '' HUP\nprintf 'Stubborn door\\r\\n'\n"
                                                   "while :; do sleep 1; done\n";
}

bool adaAtTheMainMenu(Conversation& call) {
  return call.answer(ansiQuestion, "N") && call.answer("Please enter your name: ", "ada lovelace;secret\r") &&
         call.answer("Display User and System Stats (Y/n)? ", "N") && call.sees("MAIN MENU: ");
}

bool adaInDoor(Conversation& call, const std::string& door, const std::string& greeting) {
  return adaAtTheMainMenu(call) && call.answer("MAIN MENU: ", "D") && call.answer("DOOR MENU: ", door + "\r") &&
         call.sees(greeting);
}

bool adaInADownload(Conversation& call, const Caller& line) {
  return adaPicksSectionA(call, line) && call.answer("UL/DL [General Files]: ", "D") &&
         call.answer("Download File #: ", "1\r") && call.answer("DL Command: ", "D") &&
         call.sees("Enter Receive mode now. Ctrl X twice will Abort.");
}

struct StopCase {
  const char* where;
  int signal;
  std::function<bool(Conversation&, const Caller&)> reach;
  bool toldTwice = false;   // as a closed terminal's hang-up comes from the kernel and from the shell
};

const StopCase stopCases[] = {
    {"SIGTERM at the main menu", SIGTERM, [](Conversation& call, const Caller&) { return adaAtTheMainMenu(call); }},
    {"SIGHUP in a door, twice", SIGHUP,
     [](Conversation& call, const Caller&) { return adaInDoor(call, "WAIT", "Waiting door"); }, true},
    {"SIGINT in a download", SIGINT, adaInADownload},
};

TEST(StopSignal, TheCallIsHungUpAndRecordedAndTheBoardExitsZero) {
  for (const StopCase& c : stopCases) {
    SCOPED_TRACE(c.where);
    RunningBoard board(addDoors, {}, {}, {"ORVANET_CLOCK_START=2026-12-22T12:00:00"});
    Caller line(board.port());
    ASSERT_TRUE(line.connected());
    Conversation call(line);
    ASSERT_TRUE(c.reach(call, line)) << line.received();
    const pid_t session = board.pid();
    if (c.toldTwice) {
      ASSERT_EQ(::kill(board.pid(), c.signal), 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));   // two signals, not one pending
    }
    const int status = board.killWith(c.signal);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(line.waitForClose()) << "the line was not dropped";
    EXPECT_EQ(line.received().find("Come back soon!"), std::string::npos) << "a hang-up, not a logoff";
    EXPECT_EQ(leftInSession(session), std::vector<std::string>{});
    EXPECT_EQ(orva::fileBytes(board.home() / "CALLER.LOG").substr(0, 40), "Ada Lovelace        New York, NY        ");
    EXPECT_NE(orva::fileBytes(board.home() / "STATUS.LOG").find("\r\nAda Lovelace\r\n"), std::string::npos);
    const std::string users = orva::fileBytes(board.home() / "USERFILE.DAT");
    ASSERT_GE(users.size(), orva::userRecordLength);
    EXPECT_EQ(orva::parseUserRecord(std::string_view(users).substr(0, orva::userRecordLength)).fields[orva::userField::lastCallDate],
              "12-22-26");
  }
}

// A door that ignores the hang-up holds the orderly stop for the grace it is given; the sysop who
// asks again does not wait for it.
TEST(StopSignal, ASecondSignalEndsTheBoardAtOnceAndTheDoorWithIt) {
  RunningBoard board(addDoors);
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  ASSERT_TRUE(adaInDoor(call, "STUBBORN", "Stubborn door")) << line.received();
  const pid_t session = board.pid();
  ASSERT_EQ(::kill(board.pid(), SIGTERM), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto second = WallClock::now();
  const int status = board.killWith(SIGTERM);
  EXPECT_LT(WallClock::now() - second, std::chrono::seconds(1));
  ASSERT_TRUE(WIFSIGNALED(status)) << "exited " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  // The door's group is killed by the board; what it started is reaped by the system a moment later.
  auto deadline = WallClock::now() + std::chrono::seconds(5);
  while (!leftInSession(session).empty() && WallClock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(leftInSession(session), std::vector<std::string>{});
}

}  // namespace
#endif
