#include "users/user_file.h"

#include <gtest/gtest.h>

#include "records/password.h"
#include "support/sim_board.h"
#include "users/user_calls.h"
#include "users/user_index.h"

namespace orva {
namespace {

std::string userFile(SimBoard& s) { return s.board.files().readAll("USERFILE.DAT"); }

TEST(UserFile, AppendsAfterTheLastRecordEvenAfterADelete) {
  SimBoard s;
  EXPECT_EQ(nextUserRecordNumber(s.board), 1);
  EXPECT_EQ(userFile(s), "");   // opening creates the empty file
  ASSERT_TRUE(writeUserRecord(s.board, 1, testing::account("Ada Lovelace", "$y$x$y$z")));
  ASSERT_TRUE(writeUserRecord(s.board, 2, testing::account("Bo Li", "$y$x$y$z")));
  EXPECT_EQ(userFile(s).size(), 1024u);
  blankUserRecord(s.board, 1);
  // Two records make 1024 bytes, so the next number is 1024 / 512 + 1 = 3. The blanked slot still
  // counts and is not handed out again, which keeps record 2 in its place.
  EXPECT_EQ(nextUserRecordNumber(s.board), 3);
  EXPECT_EQ(userFile(s).substr(0, 150), blankUserRecordBytes());
  EXPECT_TRUE(isDeletedUserRecord(*readUserRecord(s.board, 1)));
  EXPECT_EQ(readUserRecord(s.board, 2)->fields[userField::userName], "Bo Li");
  // A number past the end or below 1 gives an empty result, not a blank record.
  EXPECT_FALSE(readUserRecord(s.board, 3));
  EXPECT_FALSE(readUserRecord(s.board, 0));
}

TEST(UserFile, SequentialScanAndTheExactNameCheck) {
  SimBoard s;
  for (const char* name : {"Ada Lovelace", "Bo Li", "Cy Young"}) {
    writeUserRecord(s.board, nextUserRecordNumber(s.board), testing::account(name, "$y$x$y$z"));
  }
  std::vector<std::string> seen;
  // The next-record call takes no number and goes on from the previous read, so the read of record
  // 1 has to come first. An empty result ends the scan.
  for (auto r = readUserRecord(s.board, 1); r; r = readNextUserRecord(s.board))
    seen.push_back(r->fields[userField::userName]);
  EXPECT_EQ(seen, (std::vector<std::string>{"Ada Lovelace", "Bo Li", "Cy Young"}));
  EXPECT_TRUE(userNameTaken(s.board, "Cy Young"));
  EXPECT_FALSE(userNameTaken(s.board, "Cy YOUNG"));   // exact, case included
  EXPECT_FALSE(userNameTaken(s.board, "Cy"));
}

TEST(UserFile, ShrunkRecordReadsTheNewValuesOnly) {
  SimBoard s;
  UserRecord big = testing::account("Ada Lovelace", "$y$x$y$z");
  big.fields[userField::answer2] = std::string(200, 'x');
  writeUserRecord(s.board, 1, big);
  UserRecord small = testing::account("Ada Lovelace", "$y$x$y$z");
  writeUserRecord(s.board, 1, small);
  UserRecord back = *readUserRecord(s.board, 1);
  // The fields can match exactly because the password already has the form of a hash; a clear one
  // would come back hashed.
  EXPECT_EQ(back.fields, small.fields);
  EXPECT_EQ(userFile(s).size(), 512u);
}

TEST(UserFile, ClearPasswordLineIsStoredAsTheHashOfItsUpperCase) {
  SimBoard s;
  writeUserRecord(s.board, 1, testing::account("Ada Lovelace", "Secret"));
  std::string line8 = readUserRecord(s.board, 1)->fields[userField::password];
  EXPECT_TRUE(isPasswordHash(line8));
  EXPECT_TRUE(passwordMatches(line8, "SECRET"));
  EXPECT_EQ(userFile(s).find("Secret"), std::string::npos);
  // A hash is stored as it is.
  writeUserRecord(s.board, 1, testing::account("Ada Lovelace", line8));
  EXPECT_EQ(readUserRecord(s.board, 1)->fields[userField::password], line8);
}

TEST(UserFile, RecordTooLongForItsBytesIsRefusedAndNothingIsWritten) {
  SimBoard s;
  writeUserRecord(s.board, 1, testing::account("Ada Lovelace", "$y$x$y$z"));
  std::string before = userFile(s);
  UserRecord huge = testing::account("Ada Lovelace", "$y$x$y$z");
  // With 400 characters here the 43 lines take 579 bytes, over the 512 of a record. The 200 used
  // in the shrinking test take 379 and fit.
  huge.fields[userField::answer2] = std::string(400, 'x');
  EXPECT_FALSE(writeUserRecord(s.board, 1, huge));
  // Refusing a new record must not lengthen the file either, or record 2 would exist with no
  // account in it.
  EXPECT_FALSE(writeUserRecord(s.board, 2, huge));
  EXPECT_EQ(userFile(s), before);
  EXPECT_NE(s.console().written().find("User record 1 is too long for the user file; it was not saved."),
            std::string::npos);
}

TEST(UserFile, SortRequestIsAnEmptyFlagFile) {
  SimBoard s;
  s.board.files().writeAll("SORTUF.FLG", "old");
  requestUserFileSort(s.board);
  EXPECT_EQ(s.board.files().readAll("SORTUF.FLG"), "");
}

TEST(UserIndexFile, FindsThroughTheKeyFileAndMissingOrEmptyFilesFindNothing) {
  SimBoard s;
  EXPECT_EQ(findUserByName(s.board, "ADA LOVELACE"), 0);
  s.board.files().writeAll("USERFILE.KEY", "");
  EXPECT_EQ(findUserByName(s.board, "ADA LOVELACE"), 0);
  for (const char* name : {"Zed Last", "ada lovelace", " ", "Mary Jones"}) {
    UserRecord r = testing::account(name, "$y$x$y$z");
    // The blank name stands for a deleted record: 150 bytes of blank lines, padded to 512 so that
    // Mary Jones still starts at record 4.
    s.board.files().append("USERFILE.DAT", name == std::string(" ") ? std::string(512, ' ').replace(0, 150, blankUserRecordBytes())
                                                                    : testing::recordBytes(r));
  }
  s.board.files().writeAll("SORTUF.FLG", "");
  rebuildUserIndex(s.board.files());
  EXPECT_FALSE(s.board.files().exists("SORTUF.FLG"));
  // The result is the place in USERFILE.DAT, not in the sorted index, where this name comes first.
  EXPECT_EQ(findUserByName(s.board, "ADA LOVELACE"), 2);
  EXPECT_EQ(findUserByName(s.board, "mary"), 4);
  EXPECT_EQ(findUserByName(s.board, "ZED LAST"), 1);
  EXPECT_EQ(findUserByName(s.board, "NOBODY"), 0);
}

}  // namespace
}  // namespace orva
