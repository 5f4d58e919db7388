// A damaged USERFILE.KEY under the real program on its telnet line: damaged before the start, or while
// the board waits for a caller. Either way Ada logs on by name as always, the key is rebuilt from
// USERFILE.DAT, and ERROR.LOG tells of it once, however many calls follow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/linux/transfer_bytes.h"
#include "startup/telnet_board.h"
#include "support/text_count.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

namespace fs = std::filesystem;
using namespace orva;            // the files
using namespace orva::testing;   // the running board, its callers and accounts

const std::string repair = "USERFILE.KEY could not be read: rebuilt from USERFILE.DAT at ";

void damage(const fs::path& home, const std::string& key) { std::ofstream(home / "USERFILE.KEY", std::ios::binary) << key; }

// Ada's call from the first question to the board's hang-up; what she heard.
std::string adaCalls(int port) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    Caller line(port);
    if (!line.connected()) break;
    Conversation call(line);
    if (!call.answer(ansiQuestion, "N")) continue;   // busy: dial again
    const bool done = call.answer("Please enter your name: ", "ada lovelace;secret\r") &&
                      call.answer("Display User and System Stats (Y/n)? ", "N") && call.answer("MAIN MENU: ", "G") &&
                      call.answer("(N/y/abort)? ", "N") && line.waitForClose();
    if (!done) return "unfinished: " + line.received();
    return line.received();
  }
  return "never answered";
}

TEST(TelnetDamagedIndex, RebuiltAtStartOrAtTheSearchAndLoggedOnce) {
  std::string random;
  for (int i = 0; i < 600; ++i) random += static_cast<char>((i * 7919 + 13) % 256);
  struct Case {
    const char* what;
    std::string key;
  };
  const Case damages[] = {{"random bytes", random}, {"a record of 99999999999", "Ada Lovelace\r\n99999999999\r\n   "}};
  for (const Case& d : damages) {
    for (const bool beforeStart : {true, false}) {
      SCOPED_TRACE(std::string(d.what) + (beforeStart ? ", before the start" : ", while the board waits"));
      RunningBoard board([&](const fs::path& home) {
        addAda(home);
        if (beforeStart) damage(home, d.key);
      });
      if (!beforeStart) {
        // The board has checked its key by the time it answers; the damage comes after that check.
        Caller early(board.port());
        ASSERT_TRUE(early.waitFor(ansiQuestion)) << early.received();
        damage(board.home(), d.key);
        Conversation call(early);
        ASSERT_TRUE(call.answer(ansiQuestion, "N") && call.answer("Please enter your name: ", "ada lovelace;secret\r") &&
                    call.answer("Display User and System Stats (Y/n)? ", "N") && call.answer("MAIN MENU: ", "G") &&
                    call.answer("(N/y/abort)? ", "N") && early.waitForClose())
            << early.received();
        EXPECT_EQ(early.received().find("Userfile not found."), std::string::npos);
      }
      for (int call = 1; call <= 2; ++call) {
        const std::string heard = adaCalls(board.port());
        EXPECT_NE(heard.find("Welcomes Ada Lovelace!"), std::string::npos) << heard;
        EXPECT_EQ(heard.find("Userfile not found."), std::string::npos) << heard;
      }
      const std::string log = fileBytes(board.home() / "ERROR.LOG");
      EXPECT_EQ(countOf(log, repair), 1) << log;
      EXPECT_EQ(fileBytes(board.home() / "USERFILE.KEY").substr(0, 14), "Ada Lovelace\r\n");
      EXPECT_EQ(fs::file_size(board.home() / "USERFILE.DAT"), 512u) << "a second account for Ada";
    }
  }
}

}  // namespace
#endif
