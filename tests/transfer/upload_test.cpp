// Uploads on the simulated board, with a stand-in driver that leaves a chosen DSZ.LOG entry and a
// chosen received file behind.
#include "transfer/upload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "records/user_fields.h"
#include "terminal/output.h"
#include "transfer/download_board.h"
#include "transfer/transfer_log.h"
#include "transfer/upload_log.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the transfer board

const std::string success = "Z   1000  2400 bps  200 cps   0 errors     0 1024 NEW.ZIP -1";

// A caller with 5000 bytes uploaded, minimum and maximum lengths for the six lines.
struct UploadBoard : DownloadBoard {
  UploadBoard() {
    auto& defs = b.config.uploadFieldDefs;
    defs[1].minLength = 3, defs[1].maxLength = 12;
    defs[2].minLength = 1, defs[2].maxLength = 7;
    defs[3].minLength = 8, defs[3].maxLength = 8;
    defs[4].minLength = 1, defs[4].maxLength = 30;
    defs[5].minLength = 1, defs[5].maxLength = 4;
    defs[6].minLength = 5, defs[6].maxLength = 40;
    b.user.currentRecord[userField::uploadBytes] = "5000";
    buildColours(b);   // the texts the prompts are made of; colours stay off
  }
  void answers(const std::string& name, const std::string& description) {
    answer("File Name  : ", name + "\r");
    answer("Description: ", description + "\r");
  }
  int driverRuns() { return static_cast<int>(line().attachedRuns().size()); }

  Board& b = board;
};

struct Upload : ::testing::Test, UploadBoard {};

TEST_F(Upload, AReceivedFileIsCataloguedLoggedAndCounted) {
  catalogue(1, {file("B.ZIP", "1", "01-01-94", "x"), file("C.ZIP", "1", "01-01-94", "x"),
                  file("D.ZIP", "1", "01-01-94", "x"), file("E.ZIP", "1", "01-01-94", "x"),
                  file("F.ZIP", "1", "01-01-94", "x"), file("G.ZIP", "1", "01-01-94", "x")});
  blankTransferRecord(b, 1, 3, 10);
  blankTransferRecord(b, 1, 7, 6);
  const int uploadsToday = b.stats.statusCounts[9];
  // A file waiting in the batch queue has no part in the upload.
  b.transfer.queue.push_back({"FILES\\A\\GAME.ZIP", "GAME.ZIP", "3000", "1", "A game", 1, 1});
  driverWrites(success, std::string(1000, 'u'));
  answers("new.zip", "A tool, \"new\", for all");
  uploadFile(b);

  ASSERT_EQ(driverRuns(), 1);
  EXPECT_EQ(line().attachedRuns()[0].command, "sh FAKEDSZ.SH CON port 1 handshake both rz -m FILES\\A\\NEW.ZIP");
  EXPECT_EQ(disk("FILES\\A\\NEW.ZIP"), std::string(1000, 'u'));
  // Deleted records keep their places: the upload becomes record 8.
  const auto record = readTransferRecord(b, 1, 8);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->fileName, "NEW.ZIP");
  EXPECT_EQ(record->fileSize, "1000");
  EXPECT_EQ(record->uploadDate, b.time.todayText);
  EXPECT_EQ(record->uploaderName, "Ada Lovelace");
  EXPECT_EQ(record->downloadCount, "0");
  EXPECT_EQ(record->description, "A tool, \"new\", for all");
  EXPECT_EQ(b.stats.statusCounts[9], uploadsToday + 1);
  EXPECT_EQ(b.user.currentRecord[userField::uploadBytes], "6000");
  EXPECT_EQ(disk(uploadLogFile), uploadLogLine('A', *record) + "\r\n");
  const std::string xfer = disk(transferLogFile);
  EXPECT_EQ(xfer.substr(0, 26), "Ada Lovelace         UL A ") << xfer;
  EXPECT_THAT(xfer, HasSubstr("NEW.ZIP"));
  EXPECT_THAT(xfer, HasSubstr(" - Zmodem     (83%)\r\n"));
  EXPECT_EQ(xfer.find("\r\n"), xfer.size() - 2) << "one line, for the uploaded file alone";
  ASSERT_EQ(b.transfer.queue.size(), 1u);
  EXPECT_EQ(b.transfer.queue[0].fileName, "GAME.ZIP");

  EXPECT_THAT(callerText(), HasSubstr("\r\nUpload File Mode - General Files Section\r\n\r\n"
                                        "Please enter the following file information: \r\n\r\nFile Name  : NEW.ZIP\r\n"
                                        "Description: A tool, \"new\", for all\r\n"
                                        "Protocol   : Zmodem    \r\n\r\nReady to Receive file. "
                                        "Enter Send mode now. Ctrl X will Abort.\r\n"));
  EXPECT_THAT(callerText(), HasSubstr("\r\nBytes Recvd   : 1000\r\nCPS Average   : 200\r\n"
                                        "Efficiency    : 83%\r\nTotal UL Bytes: 6000\r\n"));
}

// Every way a transfer can fail leaves the catalogue, the logs and the counters as they were, removes
// what arrived, and gives the attempt's time back.
TEST_F(Upload, AFailedTransferLeavesNothingBehind) {
  struct Case {
    const char* what;
    std::string driver;
    std::string entry;
    std::optional<std::string> received;
  };
  const Case cases[] = {
      {"an error entry and a partial file", "sh FAKEDSZ.SH", "E    300  2400 bps  200 cps   3 errors     0 1024 NEW.ZIP -1",
       std::string(300, 'p')},
      {"the carrier lost", "sh FAKEDSZ.SH", "L      0  2400 bps    0 cps   0 errors     0 1024 NEW.ZIP -1", std::nullopt},
      {"no entry at all", "sh FAKEDSZ.SH", "", std::string(10, 'p')},
      {"success said but no file", "sh FAKEDSZ.SH", success, std::nullopt},
      {"no driver to run", "NO-SUCH-DRIVER", "", std::nullopt},
  };
  for (const Case& c : cases) {
    UploadBoard t;
    t.b.config.entry(33) = c.driver;
    const std::string catalogueBefore = t.disk("FILES\\A\\XFERFILE.DAT");
    const int minutesBefore = t.b.time.timeLimitMinutes;
    const int haltedBefore = t.b.time.haltedSeconds;
    t.driverWrites(c.entry, c.received);
    t.answers("NEW.ZIP", "Something new");
    uploadFile(t.b);

    EXPECT_FALSE(t.b.files().exists("FILES\\A\\NEW.ZIP")) << c.what;
    EXPECT_EQ(t.disk("FILES\\A\\XFERFILE.DAT"), catalogueBefore) << c.what;
    EXPECT_FALSE(t.b.files().exists(uploadLogFile)) << c.what;
    EXPECT_FALSE(t.b.files().exists(transferLogFile)) << c.what;
    EXPECT_EQ(t.b.stats.statusCounts[9], 0) << c.what;
    EXPECT_EQ(t.b.user.currentRecord[userField::uploadBytes], "5000") << c.what;
    EXPECT_THAT(t.callerText(), HasSubstr("\r\n\r\nUpload aborted - Thanks for trying though!\r\n\r\n")) << c.what;
    EXPECT_THAT(t.callerText(), Not(HasSubstr("Bytes Recvd"))) << c.what;
    // The driver's run took at least its 2 seconds' wait; all of it is given back.
    EXPECT_GE(t.b.time.haltedSeconds - haltedBefore, 2) << c.what;
    EXPECT_EQ(t.b.time.timeLimitMinutes, minutesBefore) << c.what;
  }
}

TEST_F(Upload, AnExistingNameIsRefusedAndTheFileKept) {
  b.files().writeAll("FILES\\A\\GAME.ZIP", "old bytes");
  const std::string catalogueBefore = disk("FILES\\A\\XFERFILE.DAT");
  driverWrites(success, std::string("new bytes"));
  answers("game.zip", "Not asked for");
  uploadFile(b);
  EXPECT_EQ(driverRuns(), 0);
  EXPECT_EQ(disk("FILES\\A\\GAME.ZIP"), "old bytes");
  EXPECT_EQ(disk("FILES\\A\\XFERFILE.DAT"), catalogueBefore);
  EXPECT_THAT(callerText(), HasSubstr("File Name  : GAME.ZIP\r\n\r\nFile already exists.\r\n\x07"));
  EXPECT_THAT(callerText(), Not(HasSubstr("Description: ")));
}

// The catalogue's name is the board's in every section, also in one that has no catalogue yet, where
// the upload would have become it: the caller's records would be listed, and the board's appended.
TEST(UploadName, TheCataloguesNameIsTakenEvenWithoutACatalogue) {
  for (const char* typed : {"xferfile.dat", "XFERFILE.DAT", "XferFile.Dat"}) {
    UploadBoard s;
    s.board.transfer.currentSection = 4;   // Games: nothing catalogued, no XFERFILE.DAT
    ASSERT_FALSE(s.board.files().exists("FILES\\D\\XFERFILE.DAT"));
    s.driverWrites(success, std::string("GAME.ZIP\r\n9999\r\n01-01-99\r\nSystem Operator\r\n0\r\nForged\r\n"));
    s.answers(typed, "Not asked for");
    uploadFile(s.board);
    EXPECT_EQ(s.driverRuns(), 0) << typed;
    EXPECT_FALSE(s.board.files().exists("FILES\\D\\XFERFILE.DAT")) << typed;
    EXPECT_THAT(s.callerText(), HasSubstr("File Name  : XFERFILE.DAT\r\n\r\nFile already exists.\r\n\x07")) << typed;
  }
}

TEST_F(Upload, EmptyAnswersReturnWithNothingDone) {
  const struct {
    const char* what;
    std::string name, description;
  } cases[] = {{"no name", "", "Never asked"}, {"no description", "NEW.ZIP", ""}};
  for (const auto& c : cases) {
    UploadBoard t;
    t.driverWrites(success, std::string("x"));
    t.answers(c.name, c.description);
    uploadFile(t.b);
    EXPECT_EQ(t.driverRuns(), 0) << c.what;
    EXPECT_FALSE(t.b.files().exists("FILES\\A\\NEW.ZIP")) << c.what;
    EXPECT_EQ(t.b.time.haltedSeconds, 0) << c.what;
  }
}

TEST_F(Upload, TooShortAnswersAreAskedAgain) {
  driverWrites(success, std::string(20, 'x'));
  answer("File Name  : ", "ab\r");
  answer("File Name  : ", "abc\r");
  answer("Description: ", "tiny\r");
  answer("Description: ", "Long enough\r");
  uploadFile(b);
  const std::string& text = callerText();
  // A short name starts the dialogue again from its heading; a short description asks only for itself.
  EXPECT_THAT(text, HasSubstr("File Name  : AB\r\n\r\nThe length of the entered data is too short. Min chrs = 3\r\n"
                              "\r\nUpload File Mode - General Files Section\r\n"));
  EXPECT_THAT(text, HasSubstr("Description: tiny\r\nThe length of the entered data is too short.\r\n"
                              "Text Min/Max:      -----------------------------------\r\nDescription: "));
  const auto record = readTransferRecord(b, 1, 2);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->fileName, "ABC");
  EXPECT_EQ(record->fileSize, "20");
}

// The typed name is all the path is made of: the input lets no directory, drive or second word into
// it, and the board checks it again before it names a file or goes into a command.
TEST_F(Upload, TheTargetIsTheSectionDirectoryAndTheCheckedName) {
  driverWrites(success, std::string("x"));
  answers("..\\..\\evil one.exe", "Not where it should be");
  uploadFile(b);
  ASSERT_EQ(driverRuns(), 1);
  EXPECT_EQ(line().attachedRuns()[0].command, "sh FAKEDSZ.SH CON port 1 handshake both rz -m FILES\\A\\EVILONE.EXE");
  EXPECT_TRUE(b.files().exists("FILES\\A\\EVILONE.EXE"));
}

// Absolute paths of either kind, drive letters, NUL and control characters: what is left of the name
// is an 8.3 name, and the file lands in the section's directory under it.
TEST(UploadName, PathTricksLeaveAShortNameInTheSectionDirectory) {
  using namespace std::string_literals;
  const std::string driverRun = "sh FAKEDSZ.SH CON port 1 handshake both rz -m FILES\\A\\";
  for (const std::string& typed : {"/etc/evil.exe"s, "\\evil.exe"s, "c:evil.exe"s, "c:\\evil.exe"s, "d:/evil"s,
                                   "ev\0il.exe"s, "ev\x01\x1f\x1bil.exe"s, "..evil"s, ".\\evil"s, "\\\\server\\share\\evil"s}) {
    UploadBoard upload;
    upload.driverWrites(success, "x");
    upload.answers(typed, "Not where it should be");
    uploadFile(upload.b);
    ASSERT_EQ(upload.driverRuns(), 1) << typed;
    const std::string& command = upload.line().attachedRuns()[0].command;
    ASSERT_EQ(command.rfind(driverRun, 0), 0u) << command;
    const std::string name = command.substr(driverRun.size());
    EXPECT_TRUE(isShortFileName(name)) << typed << " became " << name;
    EXPECT_TRUE(upload.b.files().exists("FILES\\A\\" + name)) << typed << " became " << name;
  }
}

TEST(ShortFileName, OnlyEightThreeNamesPass) {
  const struct {
    const char* name;
    bool passes;
  } cases[] = {{"NEW.ZIP", true},   {"ABCDEFGH.ABC", true}, {"README", true},        {"NAME.", true},
               {"", false},         {".ZIP", false},        {"ABCDEFGHI.ZIP", false}, {"NEW.ZIPX", false},
               {"A.B.C", false},    {"..", false},          {"A\\B.ZIP", false},      {"A/B", false},
               {"C:EVIL", false},   {"TWO WORD", false},    {"A&B", false},           {"A>B", false},
               {"A\tB", false},     {"A|B", false},         {"A*.ZIP", false}};
  for (const auto& c : cases) EXPECT_EQ(isShortFileName(c.name), c.passes) << c.name;
}

// A record that cannot hold its six lines is refused whole, never stored cut: the upload then counts
// as failed and nothing of it stays.
TEST_F(Upload, ARecordTooLongForTheCatalogueFailsTheUpload) {
  b.config.uploadFieldDefs[6] = {"Description: ", 5, 60};
  b.user.currentUserName = std::string(50, 'n');
  const std::string description(60, 'd');
  driverWrites(success, std::string(1000, 'u'));
  answers("NEW.ZIP", description);
  uploadFile(b);
  EXPECT_EQ(recordCount(b, 1), 1);
  EXPECT_FALSE(b.files().exists("FILES\\A\\NEW.ZIP"));
  EXPECT_FALSE(b.files().exists(uploadLogFile));
  EXPECT_FALSE(b.files().exists(transferLogFile));
  EXPECT_EQ(b.user.currentRecord[userField::uploadBytes], "5000");
  EXPECT_THAT(callerText(), HasSubstr("Upload aborted - Thanks for trying though!"));
}

TEST_F(Upload, WithoutASectionTheCallerChoosesOneFirst) {
  b.transfer.currentSection = 0;
  b.transfer.allChoiceOffered = true;
  driverWrites(success, std::string("x"));
  answer("Select Transfer Section: ", "!");
  answer("Select Transfer Section: ", "D");
  answers("GAME.ZIP", "A game to play");
  uploadFile(b);
  EXPECT_THAT(callerText(), HasSubstr("\r\nPlease select section first.\r\n\r\nSelect Transfer Section: "));
  EXPECT_THAT(callerText(), HasSubstr("Invalid command"));
  EXPECT_TRUE(b.files().exists("FILES\\D\\GAME.ZIP"));
  ASSERT_TRUE(readTransferRecord(b, 4, 1));
  EXPECT_EQ(disk(uploadLogFile).substr(0, 2), "D ");
}

}  // namespace
}  // namespace orva
