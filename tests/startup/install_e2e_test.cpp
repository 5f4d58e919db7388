// The program as a sysop installs it: `cmake --install` into a scratch prefix, a board made from the
// installed starter board, and the installed program serving it with no terminal and no ORVANET_SHIMS.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "startup/telnet_board.h"
#include "users/ada_account.h"

#if defined(ORVANET_BINARY) && defined(ORVANET_BUILD_DIR) && defined(ORVANET_CMAKE)
namespace orva {
namespace {

namespace fs = std::filesystem;
using namespace orva::testing;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool executable(const fs::path& file) { return ::access(file.c_str(), X_OK) == 0; }

// This build installed under a prefix of its own, removed afterwards.
class ScratchInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix_ = fs::temp_directory_path() / ("orvanet-install-" + std::to_string(::getpid()));
    fs::remove_all(prefix_);
    const fs::path log = prefix_.string() + ".log";
    const std::string command = std::string("'") + ORVANET_CMAKE + "' --install '" + ORVANET_BUILD_DIR +
                                "' --prefix '" + prefix_.string() + "' >'" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << bytesOf(log);
    fs::remove(log);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(prefix_, ignored);
  }

  fs::path share() const { return prefix_ / "share" / "orvanet"; }
  BoardOrigin installed() const { return {(prefix_ / "bin" / "orvanet").string(), share() / "starter-board"}; }

  fs::path prefix_;
};

// Every file of a repository directory is installed with its bytes, and the programs among them stay
// programs (the starter board's DOS texts keep their CR LF, its batch files their LF).
TEST_F(ScratchInstall, ProgramShimsStarterBoardAndUnitArriveByteForByte) {
  EXPECT_TRUE(executable(prefix_ / "bin" / "orvanet"));
  const fs::path source = ORVANET_SOURCE_DIR;
  const std::pair<fs::path, fs::path> copies[] = {{source / "shims", share() / "shims"},
                                                  {source / "starter-board", share() / "starter-board"}};
  for (const auto& [from, to] : copies) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
      if (!entry.is_regular_file()) continue;
      ++files;
      const fs::path copy = to / fs::relative(entry.path(), from);
      ASSERT_TRUE(fs::is_regular_file(copy)) << copy;
      EXPECT_EQ(bytesOf(copy), bytesOf(entry.path())) << copy;
      EXPECT_EQ(executable(copy), executable(entry.path())) << copy;
    }
    EXPECT_GT(files, 0) << from;
  }
  EXPECT_EQ(bytesOf(prefix_ / "share" / "doc" / "orvanet" / "README.md"), bytesOf(source / "README.md"));
  // The unit names the program and README.md where they were installed, whatever the prefix.
  std::string unit = bytesOf(source / "contrib" / "orvanet.service.in");
  for (const auto& [name, path] : {std::pair<std::string, fs::path>{"@ORVANET_BINDIR@", prefix_ / "bin"},
                                   {"@ORVANET_DOCDIR@", prefix_ / "share" / "doc" / "orvanet"}}) {
    const std::size_t at = unit.find(name);
    ASSERT_NE(at, std::string::npos) << name;
    unit.replace(at, name.size(), path.string());
  }
  EXPECT_EQ(unit.find("@ORVANET_"), std::string::npos);
  EXPECT_EQ(bytesOf(share() / "orvanet.service"), unit);
}

// What systemd makes of the installed unit: it takes it as it is, and rates its exposure at most 4.0
// of 10 (the hardening that suits a board whose doors and shell run in its board directory).
TEST_F(ScratchInstall, SystemdTakesTheInstalledUnitAndRatesItsExposureLow) {
  if (std::system("command -v systemd-analyze >/dev/null") != 0) GTEST_SKIP() << "no systemd-analyze here";
  const fs::path unit = share() / "orvanet.service";
  const fs::path out = prefix_.string() + ".analyze";
  const std::string verify = "systemd-analyze verify '" + unit.string() + "' >'" + out.string() + "' 2>&1";
  EXPECT_EQ(std::system(verify.c_str()), 0) << bytesOf(out);
  EXPECT_EQ(bytesOf(out), "");
  const std::string security = "systemd-analyze security --offline=yes '" + unit.string() + "' >'" + out.string() + "' 2>&1";
  ASSERT_EQ(std::system(security.c_str()), 0) << bytesOf(out);
  const std::string report = bytesOf(out);
  fs::remove(out);
  const std::string overall = "Overall exposure level for orvanet.service: ";
  const std::size_t at = report.find(overall);
  ASSERT_NE(at, std::string::npos) << report;
  const double exposure = std::stod(report.substr(at + overall.size()));
  EXPECT_LE(exposure, 4.0) << report;
}

// The door shows which TYPE its PATH gives it and uses it on a text of the board.
void addShimDoor(const fs::path& home) {
  addAda(home);
  std::ofstream(home / "DOORS" / "SHIMS.BAT", std::ios::binary)
      << "printf 'TYPE is %s\\r\\n' \"$(command -v TYPE)\"\n"
         "TYPE TEXT/RULES.TXT\n";
}

TEST_F(ScratchInstall, InstalledProgramServesACallerAndRunsItsInstalledShims) {
  RunningBoard board(addShimDoor, {}, installed());
  Caller caller(board.port());
  ASSERT_TRUE(caller.connected());
  Conversation call(caller);
  ASSERT_TRUE(call.answer(ansiQuestion, "N")) << caller.received();
  ASSERT_TRUE(call.answer("Please enter your name: ", "ada lovelace;secret\r")) << caller.received();
  ASSERT_TRUE(call.answer("Display User and System Stats (Y/n)? ", "N")) << caller.received();
  ASSERT_TRUE(call.answer("MAIN MENU: ", "D")) << caller.received();
  ASSERT_TRUE(call.answer("DOOR MENU: ", "shims\r")) << caller.received();
  const std::string shim = (fs::canonical(share() / "shims") / "TYPE").string();
  EXPECT_TRUE(caller.waitFor("TYPE is " + shim + "\r\n")) << caller.received();
  const std::string rules = bytesOf(share() / "starter-board" / "TEXT" / "RULES.TXT");
  const std::string firstLine = rules.substr(0, rules.find("\r\n"));
  ASSERT_FALSE(firstLine.empty());
  EXPECT_TRUE(caller.waitFor(firstLine)) << caller.received();
  ASSERT_TRUE(call.answer("DOOR MENU: ", "q\r")) << caller.received();
  ASSERT_TRUE(call.answer("MAIN MENU: ", "G")) << caller.received();
  ASSERT_TRUE(call.answer("(N/y/abort)? ", "N")) << caller.received();
  EXPECT_TRUE(caller.waitForClose()) << caller.received();
  EXPECT_TRUE(board.running());
}

}  // namespace
}  // namespace orva
#endif
