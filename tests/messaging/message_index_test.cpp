/*
 * Checks how message numbers are handed out from INDEX.MSB, which holds the highest number used in
 * each base. An allocation raises one entry and writes the whole file back, or returns 0 and
 * leaves the file alone when the base is full.
 */
#include "messaging/message_index.h"

#include <gtest/gtest.h>

#include "support/record_samples.h"
#include "support/sim_board.h"

namespace orva {
namespace {

using testing::indexBytes;

TEST(MessageIndex, MissingFileIsCreatedWithZerosAndTheFirstNumberIsOne) {
  SimBoard s;
  EXPECT_EQ(readMessageIndex(s.board), MessageIndex{});
  EXPECT_EQ(s.board.files().readAll("INDEX.MSB"), indexBytes());
  // Removed again so that the allocation itself has to cope with a missing file.
  s.board.files().remove("INDEX.MSB");
  EXPECT_EQ(allocateMessageNumber(s.board, 1), 1);
  EXPECT_EQ(s.board.files().readAll("INDEX.MSB"), indexBytes({{1, " 1 "}}));
}

TEST(MessageIndex, AllocationRaisesOneEntryAndRewritesTheWholeFile) {
  SimBoard s;
  // The first two lines take 10 bytes; one line with two numbers stands in for them and is still
  // read as bases A and B.
  s.board.files().writeAll("INDEX.MSB", "3 7\r\n" + indexBytes().substr(10) + "junk after the numbers");
  EXPECT_EQ(allocateMessageNumber(s.board, 2), 8);
  EXPECT_EQ(allocateMessageNumber(s.board, 2), 9);
  EXPECT_EQ(allocateMessageNumber(s.board, 26), 1);
  EXPECT_EQ(s.board.files().readAll("INDEX.MSB"), indexBytes({{1, " 3 "}, {2, " 9 "}, {26, " 1 "}}));
}

TEST(MessageIndex, ABaseAtTheHighestNumberRefusesAndTheIndexStays) {
  SimBoard s;
  s.connectCaller();
  // 32766 leaves room for one more message, 32767 for none.
  const std::string before = indexBytes({{3, " 32767 "}, {4, " 32766 "}});
  s.board.files().writeAll("INDEX.MSB", before);
  EXPECT_FALSE(messageBaseHasRoom(s.board, 3));
  EXPECT_EQ(allocateMessageNumber(s.board, 3), 0);
  EXPECT_EQ(s.callerText(), "\r\nSorry, this message base is full.\r\n\r\nSorry, this message base is full.\r\n");
  EXPECT_EQ(s.board.files().readAll("INDEX.MSB"), before);
  EXPECT_TRUE(messageBaseHasRoom(s.board, 4));
  EXPECT_EQ(allocateMessageNumber(s.board, 4), 32767);
  EXPECT_EQ(allocateMessageNumber(s.board, 4), 0);
}

}  // namespace
}  // namespace orva
