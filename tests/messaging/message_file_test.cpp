/*
 * Checks the bytes of a written message file, the reply numbers added to it later, and the
 * recovery when the directory of a base is missing. The reply numbers go behind the last line with
 * no line end, and a parse finds them there.
 */
#include "messaging/message_file.h"

#include <gtest/gtest.h>

#include "board/board_exits.h"
#include "support/record_samples.h"
#include "support/sim_board.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {
namespace {

TEST(MessageFile, WrittenPlainWhateverTheColoursAndRepliesJoinTheSignatureLine) {
  SimBoard s;
  s.board.files().makeDirectory("MSGS");
  s.board.files().makeDirectory("MSGS\\MBB");
  s.board.out.ansiOn = true;
  buildColours(s.board);
  buildHeaderLabels(s.board);
  // With an empty colour table the check for escape characters below would pass without proving
  // anything.
  ASSERT_FALSE(colour(s.board, Colour::brightGreen).empty());
  s.board.files().writeAll(messageFilePath(2, 12), "an older message of that number");
  ASSERT_TRUE(writeMessageFile(s.board, 2, 12, testing::sampleReply()));
  addReplyToParent(s.board, messageFilePath(2, 12), 13);
  addReplyToParent(s.board, messageFilePath(2, 12), 17);
  addReplyToParent(s.board, messageFilePath(2, 99), 18);   // a parent that is gone
  const std::string bytes = s.board.files().readAll("MSGS\\MBB\\MSG00012");
  EXPECT_EQ(bytes, formatMessageFile(testing::sampleReply()) + "#13 #17 ");
  EXPECT_EQ(bytes.find('\x1b'), std::string::npos);
  EXPECT_EQ(parseMessageFile(s.board.files().readLines(messageFilePath(2, 12))).replies, (std::vector<int>{13, 17}));
  EXPECT_FALSE(s.board.files().exists(messageFilePath(2, 99)));
}

TEST(MessageFile, AMissingBaseDirectoryGoesToTheErrorTrapAndBackToTheMainMenu) {
  SimBoard s;
  s.connectCaller();
  s.board.files().makeDirectory("MSGS");
  // The scope is open during the write, so the failure is thrown as MainMenuRecovery after its
  // messages reach the caller.
  MainMenuScope inMenu(s.board);
  EXPECT_THROW(writeMessageFile(s.board, 5, 1, testing::sampleReply()), MainMenuRecovery);
  EXPECT_EQ(s.callerText(), "\r\nPath not found.\r\n\r\nBad file name/# error. MAIN MENU recover.\r\n");
  EXPECT_FALSE(s.board.files().exists("MSGS\\MBE"));
}

}  // namespace
}  // namespace orva
