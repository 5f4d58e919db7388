// The download command on the simulated board, with a stand-in driver writing chosen DSZ.LOG entries.
#include "transfer/download.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "transfer/download_board.h"
#include "transfer/file_id.h"
#include "transfer/transfer_log.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the transfer board

TEST(ChooseProtocol, AsksUntilOneOfTheFiveKeys) {
  TransferBoard s;
  // The answers are used in this order. X and a bare ENTER bring the menu again, and the small c
  // is taken as C.
  s.answer("PROTOCOL: ", "X");
  s.answer("PROTOCOL: ", "\r");
  s.answer("PROTOCOL: ", "c");
  chooseProtocol(s.board);
  EXPECT_EQ(s.board.currentProtocol, 1);
  // The names are filled up with blanks to ten characters, which is why some lines end in blanks.
  const std::string menu =
      "\r\n(C) Xmodem CRC\r\n(K) Xmodem 1k \r\n(Y) Ymodem Bat\r\n(Z) Zmodem    \r\n(G) Ymodem-G  \r\n\r\nPROTOCOL: ";
  // X is echoed though it is refused, ENTER gives just a line break, and c is echoed as a capital.
  EXPECT_EQ(s.callerText(), menu + "X\r\n" + menu + "\r\n" + menu + "C\r\n\r\nProtocol is now set to Xmodem CRC\r\n");
}

TEST(FileIdCommand, ArjForArjFilesPkunzipForEveryOther) {
  EXPECT_EQ(fileIdCommand("FILES\\A", "TEST.ARJ"), "ARJ x FILES\\A\\TEST.ARJ FILE_ID.DIZ > NUL");
  // Only the ending .ARJ matters: even a .TXT file is handed to PKUNZIP.
  for (const char* name : {"TEST.ZIP", "TEST.EXE", "TEST.TXT"}) {
    EXPECT_EQ(fileIdCommand("FILES\\A", name), "PKUNZIP FILES\\A\\" + std::string(name) + " FILE_ID.DIZ > NUL");
  }
}

TEST(Download, SendsTheFileAndKeepsTheBooks) {
  DownloadBoard s;
  // The answers are lined up first, because downloadFile runs the whole dialogue before it
  // returns.
  s.download("1", "D");
  downloadFile(s.board);
  EXPECT_THAT(s.callerText(), HasSubstr("\r\nSearching...Download File # 1 - General Files Section\r\n\r\n"
                                        "File Name  : GAME.ZIP\r\nFile Size  : 3000\r\nUL Date    : 04-02-94\r\n"
                                        "Uploader   : Ada Lovelace\r\nDownloads  : 0\r\nDescription: A game\r\n"
                                        "Protocol   : Zmodem    \r\nDL Time    : 0 mins 14 secs\r\n"));
  EXPECT_THAT(s.callerText(), HasSubstr("Start your receiver.\r\n"));
  EXPECT_THAT(s.callerText(), HasSubstr("\r\nReady to Send file. Enter Receive mode now. Ctrl X twice will Abort.\r\n"));
  // The driver's entry reports 240 cps and the fixture sets the nominal rate to 240, which makes
  // 100%.
  EXPECT_THAT(s.callerText(), HasSubstr("\r\nCPS Average   : 240\r\nEfficiency    : 100%\r\nTotal DL Bytes: 3000\r\n"));
  EXPECT_EQ(s.disk("ARGS"), "CON port 1 handshake both sz -m FILES/A/GAME.ZIP\n");
  EXPECT_EQ(s.board.user.currentRecord[userField::downloadBytes], "3000");
  EXPECT_EQ(s.board.stats.statusCounts[10], 1);
  EXPECT_EQ(s.downloads(1, 1), "1");
  // The expected line comes from transferLogLine itself, so this checks the values put in and that
  // there is one line, not the layout.
  EXPECT_EQ(s.disk(transferLogFile),
            transferLogLine("Ada Lovelace", " DL ", {'A', "GAME.ZIP"}, s.board.time.nowText, s.board.time.todayText,
                            "Zmodem    ", 100) + "\r\n");
}

TEST(Download, AFailedTransferChangesNothing) {
  struct Case {
    const char* what;
    std::string entry;
    std::string driver;
  };
  // The first two entries report a failure themselves, the third case leaves no entry at all, and
  // in the last the good entry is never written because the driver does not start.
  const Case cases[] = {
      {"an error", "E      0  2400 bps    0 cps   1 errors     0 1024 GAME.ZIP -1", "sh FAKEDSZ.SH"},
      {"carrier lost", "L    512  2400 bps  200 cps   0 errors     0 1024 GAME.ZIP -1", "sh FAKEDSZ.SH"},
      {"no entry written", "", "sh FAKEDSZ.SH"},
      {"no driver", goodEntry, "NO-SUCH-DRIVER"},
  };
  for (const Case& c : cases) {
    DownloadBoard s;
    // Entry 33 holds the command that starts the driver. The fixture has set it already, so this
    // matters for the last case.
    s.board.config.entry(33) = c.driver;
    s.driverWrites(c.entry);
    s.download("1", "G");
    downloadFile(s.board);
    // The two messages must follow each other directly, with nothing from the driver or the board
    // between them.
    EXPECT_THAT(s.callerText(), HasSubstr("Ctrl X twice will Abort.\r\nDownload Aborted.\r\n")) << c.what;
    EXPECT_THAT(s.callerText(), Not(HasSubstr("CPS Average"))) << c.what;
    EXPECT_EQ(s.board.in.idleLimitSeconds, 360) << c.what << ": G no longer ends the call";
    EXPECT_EQ(s.board.user.currentRecord[userField::downloadBytes], "0") << c.what;
    EXPECT_EQ(s.board.stats.statusCounts[10], 0) << c.what;
    EXPECT_EQ(s.downloads(1, 1), "0") << c.what;
    EXPECT_FALSE(s.board.files().exists(transferLogFile)) << c.what;
  }
}

TEST(Download, TheNumberAsAnswered) {
  struct Case {
    const char* answer;
    std::string shown;
  };
  // Three digits of the answer count: 1234 becomes 123, and 0012 becomes 001, which is file 1.
  // Numbers below 1 or above the last record, here 123, get the same refusal as a deleted one.
  const Case cases[] = {
      {"1234", "Download File # 123 - "},
      {"0012", "Download File # 1 - "},
      {"0", "\r\n\r\nSorry, that file does not exist.\r\n"},
      {"124", "\r\n\r\nSorry, that file does not exist.\r\n"},
      {"2", "\r\n\r\nSorry, that file does not exist.\r\n"},   // deleted
      {"12A", "\r\nDownload files can ONLY be requested by NUMBER.\r\n"},
  };
  for (const Case& c : cases) {
    DownloadBoard s;
    // GAME.ZIP is record 1 already, so these become records 2 to 123.
    for (int n = 2; n <= 123; ++n) s.catalogue(1, {file("F" + std::to_string(n) + ".ZIP", "10", "04-02-94", "one")});
    // Blanking leaves the record's place in the file, so the later ones keep their numbers and 123
    // is still there.
    blankTransferRecord(s.board, 1, 2, 6);
    s.answer("Download File #: ", std::string(c.answer) + "\r");
    // Used only by the answers that find a file; the others end before this prompt.
    s.answer("DL Command: ", "Q");
    downloadFile(s.board);
    EXPECT_THAT(s.callerText(), HasSubstr(c.shown)) << c.answer;
    EXPECT_TRUE(s.platform.simLine().attachedRuns().empty()) << c.answer << ": nothing was sent";
  }
}

TEST(Download, RatioChecksAndTheirMessages) {
  struct Case {
    const char* what;
    std::string access, downloaded;
    bool visited, queued;
    std::string shown;
  };
  const std::string exceeded = "\r\nDownload ratio exceeded - Time to Upload.\r\n";
  const std::string reminder = "\r\nDon't forget to check into the message area occasionally!\r\n";
  // With nothing uploaded and a ratio of 10 the caller is stopped at 10240 bytes: 10239 still gets
  // the prompt. With files queued the refusal gives way to a warning.
  const Case cases[] = {
      {"at the allowance", "12", "10239", true, false, "Download File #: "},
      {"past it", "12", "10240", true, false, exceeded},
      {"past it with files queued", "12", "10240", true, true,
       "\r\nAfter downloading your selected files, you will be required\r\n"
       "to upload before you will be able to download again. Your\r\ndownload ratio will then be exceeded.\r\n"},
      {"privilege 7", "7", "99999999", false, false, "\r\nDownload File #: "},
      {"privilege 9", "9", "99999999", false, false, "\r\nDownload File #: "},
      {"never read messages", "12", "0", false, false, reminder + "\x07\r\nDownload File #: "},
  };
  for (const Case& c : cases) {
    DownloadBoard s;
    s.board.user.effectiveMessageAccess = c.access;
    s.board.user.currentRecord[userField::downloadBytes] = c.downloaded;
    s.board.read.messagesVisited = c.visited;
    // An empty entry is enough, as it is the presence of a queue that changes the message.
    if (c.queued) s.board.transfer.queue.push_back({});
    // A bare ENTER leaves the command, so the cases that reach the prompt end there.
    s.answer("Download File #: ", "\r");
    downloadFile(s.board);
    EXPECT_THAT(s.callerText(), HasSubstr(c.shown)) << c.what;
    // Both privileged cases have not visited the messages either, so this shows that they are
    // spared the reminder as well as the ratio.
    if (c.access != "12") {
      EXPECT_THAT(s.callerText(), Not(HasSubstr("message area"))) << c.what;
    }
  }
  DownloadBoard blocked;
  // A ratio of 0 refuses the caller even with nothing downloaded. No answer is lined up because no
  // prompt comes: the message and the bell are the whole output.
  blocked.board.config.downloadRatio = 0;
  downloadFile(blocked.board);
  EXPECT_EQ(blocked.callerText(), exceeded + "\x07");
}

TEST(Download, NotEnoughTimeAndAMissingFile) {
  struct Case {
    const char* what;
    std::string size;
    int limit;
    bool removed;
    std::string shown;
  };
  const std::string noTime = "\r\n\r\nSorry, not enough time remaining to download this file.\r\n";
  // Two minutes needed with two left is enough. At 240 bytes a second 8000000 bytes take about
  // 33333 seconds, more than the 32767 a signed 16-bit count holds, and are refused although the
  // limit in minutes would allow them.
  const Case cases[] = {
      {"2 minutes with 1 left", "27216", 1, false, noTime},
      {"2 minutes with 2 left", "27216", 2, false, "DL Command: "},
      {"beyond the 16-bit count", "8000000", 32767, false, noTime},
      {"removed from the disk", "3000", 60, true, "\r\nFile not found.\r\n"},
  };
  for (const Case& c : cases) {
    DownloadBoard s;
    s.addFile(1, "BIG.ZIP", c.size, "big");
    // The catalogue record stays, so the number is accepted and the missing file is reported in
    // words of its own.
    if (c.removed) s.board.files().remove("FILES\\A\\BIG.ZIP");
    s.board.time.timeLimitMinutes = c.limit;
    s.download("2", "Q");
    downloadFile(s.board);
    EXPECT_THAT(s.callerText(), HasSubstr(c.shown)) << c.what;
    EXPECT_TRUE(s.platform.simLine().attachedRuns().empty()) << c.what;
  }
}

// The catalogue is the sysop's file: a name in it that is no plain 8.3 name would send a file from
// another directory, or put words into the archiver's and the driver's command lines. Such a record
// is no file to download, and nothing is run for it.
TEST(Download, ACataloguedNameThatIsNoPlainNameIsNoFile) {
  for (const char* name : {"..\\..\\USERFILE.DAT", "\\USERFILE.DAT", "C:..\\..\\USERFILE.DAT", "X.ZIP;touch RAN",
                           "$(touch RAN)", "A B.ZIP"}) {
    DownloadBoard s;
    // Gives the names that lead out of the section directory a real file to reach, so that a
    // refusal cannot come from its absence.
    s.board.files().writeAll("USERFILE.DAT", "not for callers");
    // Only the record is made, since addFile would also write a file under that name. The size 15
    // is the length of the text above.
    s.catalogue(1, {file(name, "15", "04-02-94", "elsewhere")});
    s.download("2", "D");
    downloadFile(s.board);
    EXPECT_THAT(s.callerText(), HasSubstr("Sorry, that file does not exist.")) << name;
    // The description must not appear, so the record is refused before its details are shown.
    EXPECT_THAT(s.callerText(), Not(HasSubstr("elsewhere"))) << name;
    EXPECT_TRUE(s.platform.simLine().attachedRuns().empty()) << name;
    // Two of the names would create RAN if a shell were to run them as part of a command line.
    EXPECT_FALSE(s.board.files().exists("RAN")) << name;
  }
}

TEST(Download, FileIdDizIsShownAndDeleted) {
  DownloadBoard s;
  const std::string work = s.directory.path() + "/FILES/A";
  // Puts a real archive in place of the fixture's 3000 x's, which needs the zip program. The loose
  // file_id.diz is removed, so the text shown can come only from the archive, where its name is in
  // small letters.
  ASSERT_EQ(std::system(("cd '" + work + "' && printf 'A fine game\\r\\n' > file_id.diz && rm -f GAME.ZIP && "
                         "zip -q GAME.ZIP file_id.diz && rm file_id.diz").c_str()),
            0);
  s.download("1", "Q");
  downloadFile(s.board);
  EXPECT_THAT(s.callerText(), HasSubstr("A fine game\r\n"));
  // The extracted file is looked for in the board's own directory, not in that of the section.
  EXPECT_FALSE(s.board.files().exists("FILE_ID.DIZ"));
  // These sequences save and restore the cursor on the local screen.
  EXPECT_THAT(s.localText(), HasSubstr("\x1b[s"));
  EXPECT_THAT(s.localText(), HasSubstr("\x1b[u"));
}

}  // namespace
}  // namespace orva
