// A USERFILE.KEY that cannot be read, met at the start or by the name search of a logon: the board
// rebuilds it from USERFILE.DAT, logs that once, and the caller logs on as if nothing had happened.
#include <gtest/gtest.h>

#include <string>

#include "support/text_count.h"
#include "users/user_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers of users/user_calls.h

const std::string repair = "USERFILE.KEY could not be read: rebuilt from USERFILE.DAT at ";

std::string randomBytes(std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
  return bytes;
}

TEST(DamagedIndexCall, RebuiltFromTheUserFileAtStartOrAtTheSearchAndLoggedOnce) {
  struct Case {
    const char* what;
    std::string key;
  };
  const Case damages[] = {
      {"random bytes", randomBytes(300)},
      {"a record of 99999999999", "Ada Lovelace\r\n99999999999\r\n   "},
  };
  for (const Case& damage : damages) {
    for (const bool atStart : {true, false}) {
      SCOPED_TRACE(std::string(damage.what) + (atStart ? ", at start" : ", at the search"));
      SimCall board{"starter-board"};
      startLocal(board);
      addAccounts(board, {account("Bo Li", hashPassword("X1")), account("Ada Lovelace", hashPassword("SECRET"))});
      const std::string index = board.file("USERFILE.KEY").bytes();
      if (atStart) board.writeFile("USERFILE.KEY", damage.key);
      // Twice: the second call finds the mended index and logs nothing more.
      for (int call = 1; call <= 2; ++call) {
        board.when("Waiting for User").type(" ");
        board.when("Please enter your name: ")
            .then([&, call](SimPlatform&) {
              if (!atStart && call == 1) board.writeFile("USERFILE.KEY", damage.key);
            })
            .type("ada lovelace;secret\r");
        logOffAfterWelcome(board);
      }
      board.passes(2).run();
      ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
      EXPECT_EQ(countOf(board.localText(), "Welcomes Ada Lovelace!"), 2);
      EXPECT_FALSE(shows(board, "Userfile not found."));
      const std::string log = board.file("ERROR.LOG").bytes();
      EXPECT_EQ(countOf(log, repair), 1) << log;
      EXPECT_EQ(log.substr(0, repair.size()), repair);
      EXPECT_EQ(board.file("USERFILE.KEY").bytes(), index);
      EXPECT_EQ(board.file("USERFILE.DAT").bytes().size(), 2u * 512) << "a second account for Ada";
    }
  }
}

// An index that only lags behind the user file, as it does between a change and the next start, is
// no damage: it stays as it is and nothing is logged.
TEST(DamagedIndexCall, AnIndexThatOnlyLagsIsLeftAlone) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  const std::string index = board.file("USERFILE.KEY").bytes();
  addAccounts(board, {account("Bo Li", hashPassword("X1"))});
  board.writeFile("USERFILE.KEY", index);   // Bo applied during the last call: the flag went with the crash
  logOnLocally(board, "bo li;x1");
  board.when("Apply for System Usership (Y/n)? ").type("N");
  board.run();
  EXPECT_TRUE(shows(board, "Userfile not found."));
  EXPECT_FALSE(board.file("ERROR.LOG").exists());
  EXPECT_EQ(board.file("USERFILE.KEY").bytes(), index);
}

}  // namespace
}  // namespace orva
