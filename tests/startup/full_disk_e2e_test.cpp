// The real program held to a file size limit while it runs, as a full disk holds it: a caller who
// cannot be recorded hears why and is let go, the sysop reads one line about it on standard error,
// and once the limit is lifted callers log on again with nothing done by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "startup/telnet_board.h"
#include "support/text_count.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board, its callers and accounts

const std::string fullDiskLine = "The system is out of disk space; please call again later.";
const std::string sysopLine = "orvanet: Out of disk space, callers are turned away until there is room: ";

// Grace's account is added while the board waits, with the request for the index that finds it by
// name: the rebuild at the board's next start has no room either.
void addGraceAwaitingTheIndex(const std::filesystem::path& home) {
  std::string record = *orva::formatUserRecord(newYorkCaller("Grace Hopper", "COBOL"));
  record.resize(orva::userRecordLength, ' ');
  std::ofstream(home / "USERFILE.DAT", std::ios::binary | std::ios::app) << record;
  std::ofstream(home / orva::sortRequestFlag);
}

TEST(FullDisk, ACallerWhoCannotBeRecordedIsToldAndLogonsComeBackWithTheRoom) {
  RunningBoard board(addAda, {}, {}, {}, true);
  {
    // Once it answers, the board has made its STATUS.LOG, which every logon rewrites, longer than the
    // limit; while this caller holds the line, its next start is still to come.
    const std::unique_ptr<Caller> holding = answeredCaller(board.port());
    ASSERT_TRUE(holding);
    addGraceAwaitingTheIndex(board.home());
    ASSERT_TRUE(board.limit(RLIMIT_FSIZE, 16));
  }
  {
    const std::unique_ptr<Caller> first = answeredCaller(board.port());
    ASSERT_TRUE(first);
    Conversation call(*first);
    ASSERT_TRUE(call.answer("", "N")) << first->received();
    ASSERT_TRUE(call.answer("Please enter your name: ", "ada lovelace;secret\r")) << first->received();
    EXPECT_TRUE(call.sees(fullDiskLine)) << first->received();
    EXPECT_TRUE(first->waitForClose()) << first->received();
  }
  // Still full, and the index still to be rebuilt: the board answers all the same.
  ASSERT_TRUE(answeredCaller(board.port()));
  const std::string errors = board.standardError();
  EXPECT_EQ(countOf(errors, sysopLine), 1) << errors;
  EXPECT_NE(errors.find(sysopLine + (board.home() / "STATUS.LOG").string() + ": File too large\n"), std::string::npos)
      << errors;

  ASSERT_TRUE(board.limit(RLIMIT_FSIZE, RLIM_INFINITY));
  const std::unique_ptr<Caller> next = answeredCaller(board.port());
  ASSERT_TRUE(next);
  Conversation again(*next);
  ASSERT_TRUE(again.answer("", "N")) << next->received();
  ASSERT_TRUE(again.answer("Please enter your name: ", "grace hopper;cobol\r")) << next->received();
  ASSERT_TRUE(again.answer("Display User and System Stats (Y/n)? ", "N")) << next->received();
  EXPECT_TRUE(again.sees("MAIN MENU: ")) << next->received();
  EXPECT_EQ(next->received().find(fullDiskLine), std::string::npos);
}

}  // namespace
#endif
