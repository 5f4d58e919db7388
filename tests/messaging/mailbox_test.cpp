/*
 * Checks counting and clearing of a mailbox whose letters are files named by record and letter
 * number, such as 0012.003. The fixture gives each test its own board with MAIL set as the mail
 * directory.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/board.h"
#include "messaging/mailbox.h"
#include "support/sim_board.h"

namespace orva {
namespace {

class MailboxFiles : public ::testing::Test {
 protected:
  MailboxFiles() {
    s.board.config.entry(5) = "MAIL";
    files().makeDirectory("MAIL");
  }
  Files& files() { return s.board.files(); }
  void put(const std::string& name) { files().writeAll("MAIL\\" + name, "x\r\n"); }
  SimBoard s;
};

TEST_F(MailboxFiles, CountStopsAtTheFirstMissingLetter) {
  EXPECT_EQ(countLetters(s.board, 12), 0);
  put("0012.001");
  put("0012.002");
  put("0012.003");
  put("0013.004");
  EXPECT_EQ(countLetters(s.board, 12), 3);
  // Letter 5 is not counted while 4 is missing; once 4 is written the run from 1 to 5 is whole.
  put("0012.005");
  EXPECT_EQ(countLetters(s.board, 12), 3);
  put("0012.004");
  EXPECT_EQ(countLetters(s.board, 12), 5);
  EXPECT_EQ(countLetters(s.board, 13), 0);
  // Record 10000 does not fit the four digits of the name and counts as empty.
  EXPECT_EQ(countLetters(s.board, 10000), 0);
}

TEST_F(MailboxFiles, CountEndsAtTheLastThreeDigitNumber) {
  for (int n = 1; n <= lettersPerMailbox; ++n) files().writeAll(letterFilePath("MAIL", 7, n), "x\r\n");
  EXPECT_EQ(countLetters(s.board, 7), 999);
}

TEST_F(MailboxFiles, ClearingRemovesTheRecordsFilesOnly) {
  // The bare 0012 and 0012.BAK go as well, but names with merely similar digits stay.
  for (const char* name : {"0012.001", "0012.002", "0012", "0012.BAK", "0120.001", "00123.001", "0012X", "0013.001"})
    put(name);
  clearMailbox(s.board, 12);
  EXPECT_EQ(files().list("MAIL"), (std::vector<std::string>{"00123.001", "0012X", "0013.001", "0120.001"}));
  EXPECT_EQ(countLetters(s.board, 12), 0);
}

}  // namespace
}  // namespace orva
