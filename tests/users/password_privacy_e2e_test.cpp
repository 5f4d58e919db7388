// Passwords typed over the real telnet line: masked on the caller's screen and the local one, in no
// file the board keeps, and in no core file when the board dies right after a logon.
#include <sys/resource.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "startup/telnet_board.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board, its callers and accounts

const std::string password = "quokka7", wrongPassword = "wrongpw1", newPassword = "wombat9";
const std::vector<std::string> passwords = {password, wrongPassword, newPassword};

void addAda(const std::filesystem::path& home) { writeAccounts(home, {newYorkCaller("Ada Lovelace", "QUOKKA7")}); }

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Which of the texts the bytes hold, in any case.
std::vector<std::string> held(const std::string& bytes, const std::string& where) {
  std::vector<std::string> found;
  for (const std::string& text : passwords)
    if (upper(bytes).find(upper(text)) != std::string::npos) found.push_back(where + " holds " + text);
  return found;
}

// The same for every file under the board's directory, the record of the local screen among them.
std::vector<std::string> filesHolding(const std::filesystem::path& home) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    for (std::string& f : held(bytes.str(), entry.path().filename().string())) found.push_back(std::move(f));
  }
  return found;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(PasswordPrivacy, TypedPasswordsAreMaskedAndKeptInNoFile) {
  RunningBoard board(addAda);
  {
    Caller caller(board.port());
    Conversation call(caller);
    ASSERT_TRUE(call.answer(ansiQuestion, "N")) << caller.received();
    ASSERT_TRUE(call.answer("Please enter your name: ", "ada lovelace;" + wrongPassword + "\r")) << caller.received();
    ASSERT_TRUE(call.answer("System Password: ", password + "\r")) << caller.received();
    ASSERT_TRUE(call.answer("Display User and System Stats (Y/n)? ", "N")) << caller.received();
    ASSERT_TRUE(call.answer("MAIN MENU: ", "P")) << caller.received();
    ASSERT_TRUE(call.answer("Enter your NEW Password: ", newPassword + "\r")) << caller.received();
    ASSERT_TRUE(call.answer("MAIN MENU: ", "G")) << caller.received();
    ASSERT_TRUE(call.answer("(N/y/abort)? ", "N")) << caller.received();
    EXPECT_TRUE(caller.waitForClose()) << caller.received();
    EXPECT_NE(caller.received().find("Ada Lovelace;" + std::string(wrongPassword.size(), '_')), std::string::npos) << caller.received();
    EXPECT_EQ(joined(held(caller.received(), "the caller's screen")), "");
  }
  // Once the board answers again, the call's logs and the user file are written.
  ASSERT_TRUE(dialUntilAnswered(board.port()).answered);
  ASSERT_TRUE(std::filesystem::exists(board.home() / "CALLER.LOG"));
  EXPECT_EQ(joined(filesHolding(board.home())), "");
}

// The limit on core files goes up to what the machine allows for as long as the test runs.
class CoreFilesAllowed {
 public:
  CoreFilesAllowed() {
    ::getrlimit(RLIMIT_CORE, &saved_);
    rlimit open = saved_;
    open.rlim_cur = saved_.rlim_max;
    ::setrlimit(RLIMIT_CORE, &open);
  }
  ~CoreFilesAllowed() { ::setrlimit(RLIMIT_CORE, &saved_); }
  CoreFilesAllowed(const CoreFilesAllowed&) = delete;
  CoreFilesAllowed& operator=(const CoreFilesAllowed&) = delete;

 private:
  rlimit saved_{};
};

// Whether a plain program that aborts leaves a core on this machine, in a scratch directory.
bool aPlainProgramLeavesACore() {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("orvanet-core-" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(scratch.c_str()) != 0) ::_exit(127);
    ::execl("/bin/sh", "sh", "-c", "kill -ABRT $$", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::filesystem::remove_all(scratch);
  return WIFSIGNALED(status) && WCOREDUMP(status);
}

TEST(PasswordPrivacy, TheBoardDyingRightAfterALogonLeavesNoCore) {
  CoreFilesAllowed allowed;
  if (!aPlainProgramLeavesACore()) GTEST_SKIP() << "this machine writes no core files";
  RunningBoard board(addAda);
  Caller caller(board.port());
  Conversation call(caller);
  ASSERT_TRUE(call.answer(ansiQuestion, "N")) << caller.received();
  ASSERT_TRUE(call.answer("Please enter your name: ", "ada lovelace;" + password + "\r")) << caller.received();
  ASSERT_TRUE(call.answer("Display User and System Stats (Y/n)? ", "N")) << caller.received();
  ASSERT_TRUE(call.sees("MAIN MENU: ")) << caller.received();
  const int status = board.killWith(SIGABRT);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_FALSE(WCOREDUMP(status)) << "the board left a core";
  EXPECT_EQ(joined(filesHolding(board.home())), "");
}

}  // namespace
#endif
