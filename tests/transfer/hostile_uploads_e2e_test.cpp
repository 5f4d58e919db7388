// Files a hostile caller uploads over the real telnet line with lrzsz's sz, and what the next
// download's file page shows of them: an archive's FILE_ID.DIZ only as its own text, bounded and
// without terminal commands, and never anything of the board's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/callers_end.h"
#include "platform/linux/transfer_bytes.h"
#include "support/hostile_archives.h"
#include "transfer/telnet_files.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

namespace fs = std::filesystem;
using namespace orva;            // the caller's end and her files
using namespace orva::testing;   // the running board, its callers, accounts and archives

bool hasLrzsz() { return std::system("command -v sz >/dev/null && command -v rz >/dev/null") == 0; }

// Ada sends the file from her directory under the name she types; the board catalogues it.
::testing::AssertionResult adaUploads(Conversation& call, Caller& line, const fs::path& file, const std::string& typed) {
  const bool asked = call.answer("UL/DL [General Files]: ", "U") && call.answer("File Name  : ", typed + "\r") &&
                     call.answer("Description: ", "Something useful\r") &&
                     call.sees("Enter Send mode now. Ctrl X will Abort.");
  if (!asked) return ::testing::AssertionFailure() << line.received();
  const int status = runAtTheCallersEnd(line.fd(), "sz -b -q " + file.filename().string(), file.parent_path());
  if (status != 0 || !call.sees("Total UL Bytes: ")) {
    return ::testing::AssertionFailure() << "sz ended with " << status << ": " << line.received();
  }
  return ::testing::AssertionSuccess();
}

// "D" for the record, up to the DL Command prompt, where she goes back to the menu: what the page
// showed after the time estimate (the description, if any, and the DLM help), or why there was none.
std::string adaLooksAt(Conversation& call, Caller& line, int record) {
  if (!call.answer("UL/DL [General Files]: ", "D") || !call.answer("Download File #: ", std::to_string(record) + "\r") ||
      !call.sees("DL Command: ")) {
    return "no page: " + line.received();
  }
  const std::string& heard = line.received();
  const std::size_t prompt = heard.rfind("DL Command: ");
  const std::size_t estimate = heard.rfind("DL Time    :", prompt);
  if (!call.answer("DL Command: ", "Q")) return "no way back: " + line.received();
  return heard.substr(estimate, prompt - estimate);
}

// Whatever a look at a description could have left in the board's directory, in name order.
std::string leftBehind(const fs::path& home) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(home)) {
    const std::string name = entry.path().filename().string();
    if (name.find("diz") != std::string::npos || name.find("DIZ") != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::string left;
  for (const std::string& name : names) left += name + " ";
  return left;
}

// The board's peak resident memory so far, in KB.
long peakMemoryKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

TEST(TelnetHostileUploads, ADescriptionIsTheArchivesOwnTextAndNothingElse) {
  if (!hasLrzsz()) GTEST_SKIP() << "no lrzsz";
  const CallersDirectory callers("hostile-uploads");
  struct Upload {
    const char* name;
    std::string members;
  };
  const Upload uploads[] = {
      {"LINKED.ZIP", R"([["link", "FILE_ID.DIZ", "../USERFILE.DAT"]])"},
      {"HOST.ZIP", R"([["link", "FILE_ID.DIZ", "/etc/hostname"]])"},
      {"HARD.ARJ", R"([["hardlink", "FILE_ID.DIZ", "USERFILE.DAT"]])"},
      {"ZERO.ZIP", R"([["link", "FILE_ID.DIZ", "/dev/zero"]])"},
      {"PIPE.ARJ", R"([["fifo", "FILE_ID.DIZ"]])"},
      {"ART.ZIP",
       R"([["file", "FILE_ID.DIZ", "\u001b[1;33mFine\u001b[2;5H util\u001b]0;owned\u0007\u001b[6n\r\n**\u0018B00000000000000\r\n"]])"},
  };
  for (const Upload& u : uploads) ASSERT_TRUE(craftArchive(callers.path / u.name, u.members)) << u.name;

  RunningBoard board(addAda);
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  ASSERT_TRUE(adaPicksSectionA(call, line));
  for (const Upload& u : uploads) ASSERT_TRUE(adaUploads(call, line, callers.path / u.name, u.name)) << u.name;
  const std::string help = "\r\n\r\n    D  Download the file now";   // the DLM text right after the estimate
  const std::string userFile = fileBytes(board.home() / "USERFILE.DAT");
  const std::string hash = parseUserRecord(std::string_view(userFile).substr(0, userRecordLength)).fields[userField::password];
  ASSERT_FALSE(hash.empty());
  for (int record = 3; record <= 7; ++record) {
    const std::string page = adaLooksAt(call, line, record);
    EXPECT_EQ(page.find(" secs\r\n" + help), page.find(" secs\r\n")) << uploads[record - 3].name << ": " << page;
    EXPECT_NE(page.find(help), std::string::npos) << page;
  }
  const std::string art = adaLooksAt(call, line, 8);
  EXPECT_NE(art.find(" secs\r\n\r\n\x1b[1;33mFine\x1b[2;5H util\r\n**B00000000000000\r\n" + help), std::string::npos) << art;
  EXPECT_TRUE(adaLogsOffFromSectionA(call, line, board));

  EXPECT_EQ(line.received().find(hash), std::string::npos) << "the user file was shown";
  EXPECT_EQ(line.received().find("\x1b]0;"), std::string::npos);
  // The line's own question about the caller's terminal comes before the board's first word.
  EXPECT_EQ(line.received().find("\x1b[6n", line.received().find(ansiQuestion)), std::string::npos);
  EXPECT_EQ(line.received().find("\x18" "B00"), std::string::npos);
  EXPECT_EQ(fs::hard_link_count(board.home() / "USERFILE.DAT"), 1u);
  EXPECT_EQ(leftBehind(board.home()), "");
}

// A 65 KB ZIP holding 64 MB on one line: the first 64 KB of it at most are written, read and shown,
// and the board stays small.
TEST(TelnetHostileUploads, ADescriptionBombGivesItsFirst64KBAtMost) {
  if (!hasLrzsz()) GTEST_SKIP() << "no lrzsz";
  const CallersDirectory callers("description-bomb");
  ASSERT_TRUE(craftArchive(callers.path / "BOMB.ZIP", R"([["repeat", "FILE_ID.DIZ", "~", 67108864]])"));
  ASSERT_LT(fs::file_size(callers.path / "BOMB.ZIP"), 100000u);

  RunningBoard board(addAda);
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  ASSERT_TRUE(adaPicksSectionA(call, line));
  const long before = peakMemoryKb(board.pid());
  ASSERT_TRUE(adaUploads(call, line, callers.path / "BOMB.ZIP", "BOMB.ZIP"));
  const std::string page = adaLooksAt(call, line, 3);
  const std::size_t first = page.find('~');
  ASSERT_NE(first, std::string::npos) << page.substr(0, 2000);
  const std::size_t run = page.find_first_not_of('~', first) - first;
  EXPECT_GT(run, 0u);
  EXPECT_LE(run, 65536u);
  const long after = peakMemoryKb(board.pid());
  EXPECT_LT(after - before, 16 * 1024) << "the board grew from " << before << " KB to " << after << " KB";
  EXPECT_TRUE(adaLogsOffFromSectionA(call, line, board));
  EXPECT_EQ(leftBehind(board.home()), "");
}

// In a section without a catalogue yet, an upload named XFERFILE.DAT would have become its catalogue.
TEST(TelnetHostileUploads, TheCataloguesNameIsNoUploadsName) {
  const CallersDirectory callers("catalogue-name");
  RunningBoard board([](const fs::path& home) {
    addAda(home);
    fs::remove(home / "FILES" / "C" / "XFERFILE.DAT");
  });
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  ASSERT_TRUE(call.answer(ansiQuestion, "N") && call.answer("Please enter your name: ", "ada lovelace;secret\r") &&
              call.answer("Display User and System Stats (Y/n)? ", "N") && call.answer("MAIN MENU: ", "X") &&
              call.answer("UL/DL [All]: ", "S") && call.answer("Select Transfer Section: ", "C"))
      << line.received();
  ASSERT_TRUE(call.answer("UL/DL [Text & Documents]: ", "U")) << line.received();
  ASSERT_TRUE(call.answer("File Name  : ", "xferfile.dat\r")) << line.received();
  ASSERT_TRUE(call.sees("File already exists.")) << line.received();
  ASSERT_TRUE(call.answer("UL/DL [Text & Documents]: ", "M") && call.answer("MAIN MENU: ", "G") &&
              call.answer("(N/y/abort)? ", "N") && line.waitForClose())
      << line.received();
  EXPECT_EQ(line.received().find("Description: "), std::string::npos);
  EXPECT_EQ(line.received().find("Enter Send mode now."), std::string::npos);
  EXPECT_FALSE(fs::exists(board.home() / "FILES" / "C" / "XFERFILE.DAT") &&
               fs::file_size(board.home() / "FILES" / "C" / "XFERFILE.DAT") > 0);
}

// A FILE_ID.DIZ left in the board's directory (by an older board, or put there) is no file's
// description, and a caller who hangs up at the first More prompt of one leaves nothing for the next.
TEST(TelnetHostileUploads, NoDescriptionIsLeftForTheNextCaller) {
  if (!hasLrzsz()) GTEST_SKIP() << "no lrzsz";
  const CallersDirectory callers("left-description");
  std::string lines;
  for (int i = 1; i <= 60; ++i) lines += "Description line " + std::to_string(i) + "\\r\\n";
  ASSERT_TRUE(craftArchive(callers.path / "LONG.ZIP", R"([["file", "FILE_ID.DIZ", ")" + lines + R"("]])"));
  RunningBoard board([](const fs::path& home) {
    addAda(home);
    std::ofstream(home / "FILE_ID.DIZ") << "A stale description\r\n";
    fs::create_symlink("/", home / "file_id.diz");
  });
  {
    Caller line(board.port());
    ASSERT_TRUE(line.connected());
    Conversation call(line);
    ASSERT_TRUE(adaPicksSectionA(call, line));
    const std::string welcome = adaLooksAt(call, line, 2);
    EXPECT_EQ(welcome.find("stale"), std::string::npos) << welcome;
    EXPECT_EQ(welcome.find("System Error"), std::string::npos) << welcome;
    ASSERT_TRUE(adaUploads(call, line, callers.path / "LONG.ZIP", "LONG.ZIP"));
    ASSERT_TRUE(call.answer("UL/DL [General Files]: ", "D") && call.answer("Download File #: ", "3\r") &&
                call.sees("Description line 21\r\n") && call.sees("More"))
        << line.received();
    line.hangUp();
  }
  const std::unique_ptr<Caller> next = answeredCaller(board.port());
  ASSERT_TRUE(next);
  EXPECT_EQ(leftBehind(board.home()), "FILE_ID.DIZ file_id.diz ");
  Caller& line = *next;
  Conversation call(line);
  ASSERT_TRUE(adaPicksSectionA(call, line));
  const std::string welcome = adaLooksAt(call, line, 2);
  EXPECT_EQ(welcome.find("Description line"), std::string::npos) << welcome;
  EXPECT_EQ(welcome.find("stale"), std::string::npos) << welcome;
  EXPECT_TRUE(adaLogsOffFromSectionA(call, line, board));
}

// An archiver installed in place of the shims that leaves /dev/zero or a pipe under the name: the
// board never reads either, and goes on at once.
TEST(TelnetHostileUploads, ADescriptionThatNeverEndsIsNotRead) {
  for (const char* makes : {"ln -s /dev/zero FILE_ID.DIZ", "mkfifo FILE_ID.DIZ"}) {
    SCOPED_TRACE(makes);
    const CallersDirectory shims("endless-description");
    for (const auto& shim : fs::directory_iterator(Shell::shimDirectory())) {
      if (shim.path().filename() != "PKUNZIP") fs::create_symlink(shim.path(), shims.path / shim.path().filename());
    }
    std::ofstream(shims.path / "PKUNZIP") << "#!/bin/sh\n" << makes << "\n";
    fs::permissions(shims.path / "PKUNZIP", fs::perms::owner_all);
    RunningBoard board(addAda, {}, {}, {"ORVANET_SHIMS=" + shims.path.string()});
    Caller line(board.port());
    ASSERT_TRUE(line.connected());
    Conversation call(line);
    ASSERT_TRUE(adaPicksSectionA(call, line));
    const long before = peakMemoryKb(board.pid());
    const auto start = WallClock::now();
    const std::string page = adaLooksAt(call, line, 1);
    EXPECT_LT(WallClock::now() - start, std::chrono::seconds(10));
    EXPECT_NE(page.find(" secs\r\n\r\n\r\n    D  Download the file now"), std::string::npos) << page;
    EXPECT_LT(peakMemoryKb(board.pid()) - before, 16 * 1024);
    EXPECT_TRUE(adaLogsOffFromSectionA(call, line, board));
    EXPECT_EQ(leftBehind(board.home()), "");
  }
}

}  // namespace
#endif
