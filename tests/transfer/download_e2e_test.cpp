// Downloads over the real telnet line: Ada receives with lrzsz's rz at her end what the board's DSZ
// sends from section A, one file at a time or a batch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/linux/callers_end.h"
#include "platform/linux/transfer_bytes.h"
#include "records/catalogue.h"
#include "records/user_fields.h"
#include "transfer/telnet_files.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

namespace fs = std::filesystem;
using namespace orva;            // the caller's end, her files and the catalogue
using namespace orva::testing;   // the running board, its callers and accounts

// Behind the starter board's two files, section A catalogues records 3 and 4, both on the disk.
struct Offered {
  std::string name;
  std::string data;
};
// Bytes of every value include those that telnet and Zmodem must escape, which plain text would
// leave untried.
const Offered every{"EVERY.BIN", everyByteValue(20000)};
// Cut from further on in the pattern, so that its start differs from that of EVERY.BIN and a
// mix-up of the two would show.
const Offered spare{"SPARE.BIN", everyByteValue(3000).substr(1000)};

// Handed to RunningBoard, which calls it with the board's home directory to furnish it.
void offerFiles(const fs::path& home) {
  addAda(home);
  // Appending keeps the starter records in front. A record's number is its place in the file, so
  // the order of the loop makes EVERY.BIN 3 and SPARE.BIN 4.
  std::ofstream catalogue(home / "FILES" / "A" / "XFERFILE.DAT", std::ios::binary | std::ios::app);
  for (const Offered* f : {&every, &spare}) {
    std::ofstream(home / "FILES" / "A" / f->name, std::ios::binary) << f->data;
    std::string record = *formatTransferRecord(
        {f->name, std::to_string(f->data.size()), "12-01-26", "System Operator", "0", "Bytes of every value"});
    // Records are found by position, so a short one would shift those behind it.
    record.resize(transferRecordLength, '\0');
    catalogue << record;
  }
}

std::string downloadCount(const fs::path& home, int number) {
  const std::string catalogue = fileBytes(home / "FILES" / "A" / "XFERFILE.DAT");
  // Numbers count from 1: record 3 starts at twice the record length.
  const auto at = static_cast<std::size_t>((number - 1) * transferRecordLength);
  // A catalogue that is too short gives words that match no expected count, where substr would
  // throw or return a part of a record.
  if (catalogue.size() < at + transferRecordLength) return "no record";
  return parseTransferRecord(std::string_view(catalogue).substr(at, transferRecordLength)).downloadCount;
}

std::string downloadedBytes(const fs::path& home) {
  const std::string users = fileBytes(home / "USERFILE.DAT");
  // Reads the first record of the user file, where Ada's account is expected.
  if (users.size() < userRecordLength) return "no account";
  return parseUserRecord(std::string_view(users).substr(0, userRecordLength)).fields[userField::downloadBytes];
}

// The board sends with sz and the caller receives with rz, so both are needed.
bool hasLrzsz() { return std::system("command -v sz >/dev/null && command -v rz >/dev/null") == 0; }

TEST(TelnetDownload, EveryByteValueArrivesAndIsCounted) {
  if (!hasLrzsz()) GTEST_SKIP() << "no lrzsz";
  const CallersDirectory callers("download");
  RunningBoard board(offerFiles);
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  // The dialogue steps are asserted, since after a missed prompt the later answers would go to the
  // wrong question. What the line received is printed to show where it stopped.
  ASSERT_TRUE(adaPicksSectionA(call, line));
  ASSERT_TRUE(call.answer("UL/DL [General Files]: ", "D")) << line.received();
  ASSERT_TRUE(call.answer("Download File #: ", "3\r")) << line.received();
  ASSERT_TRUE(call.sees("File Name  : EVERY.BIN")) << line.received();
  ASSERT_TRUE(call.answer("DL Command: ", "D")) << line.received();
  ASSERT_TRUE(call.sees("Enter Receive mode now. Ctrl X twice will Abort.")) << line.received();
  // From here rz reads and writes the caller's line itself, so the board's last words before the
  // transfer are awaited first. With -b the bytes are taken as binary.
  EXPECT_EQ(runAtTheCallersEnd(line.fd(), "rz -b -q", callers.path), 0);
  const std::string size = std::to_string(every.data.size());
  ASSERT_TRUE(call.sees("Total DL Bytes: " + size + "\r\n")) << line.received();
  // The call is ended before the board's files are read, so that what it writes by the end of a
  // call is in them.
  EXPECT_TRUE(adaLogsOffFromSectionA(call, line, board));

  // Compared inside EXPECT_TRUE to keep 20000 raw bytes out of a failure message.
  EXPECT_TRUE(fileBytes(callers.path / every.name) == every.data) << "the download arrived changed";
  const fs::path home = board.home();
  EXPECT_EQ(downloadCount(home, 3), "1");
  // The neighbouring record must stay untouched when the count of record 3 is rewritten.
  EXPECT_EQ(downloadCount(home, 4), "0");
  EXPECT_EQ(downloadedBytes(home), size);
  const std::string transfers = fileBytes(home / "XFER.LOG");
  // The text is 35 characters long, so this also says that the log starts with this download.
  EXPECT_EQ(transfers.substr(0, 35), "Ada Lovelace         DL A EVERY.BIN") << transfers;
  EXPECT_NE(transfers.find("Zmodem"), std::string::npos) << transfers;
}

TEST(TelnetDownload, ABatchOfTwoArrivesWhole) {
  if (!hasLrzsz()) GTEST_SKIP() << "no lrzsz";
  const CallersDirectory callers("batch");
  RunningBoard board(offerFiles);
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  ASSERT_TRUE(adaPicksSectionA(call, line));
  // S at the DL Command prompt puts the file in the batch and sends nothing yet. Each selection is
  // confirmed before the next begins.
  for (const char* number : {"3\r", "4\r"}) {
    ASSERT_TRUE(call.answer("UL/DL [General Files]: ", "D")) << line.received();
    ASSERT_TRUE(call.answer("Download File #: ", number)) << line.received();
    ASSERT_TRUE(call.answer("DL Command: ", "S")) << line.received();
    ASSERT_TRUE(call.sees(" selected.")) << line.received();
  }
  ASSERT_TRUE(call.answer("UL/DL [General Files]: ", "B")) << line.received();
  ASSERT_TRUE(call.answer("Batch Command: ", "D")) << line.received();
  ASSERT_TRUE(call.sees("Enter Receive mode now. Ctrl X twice will Abort.")) << line.received();
  EXPECT_EQ(runAtTheCallersEnd(line.fd(), "rz -b -q", callers.path), 0);
  // The total covers the whole batch, so it is the sum of both sizes.
  const std::string size = std::to_string(every.data.size() + spare.data.size());
  ASSERT_TRUE(call.sees("Total DL Bytes: " + size + "\r\n")) << line.received();
  EXPECT_TRUE(adaLogsOffFromSectionA(call, line, board));

  for (const Offered* f : {&every, &spare})
    EXPECT_TRUE(fileBytes(callers.path / f->name) == f->data) << f->name << " arrived changed";
  const fs::path home = board.home();
  EXPECT_EQ(downloadCount(home, 3), "1");
  EXPECT_EQ(downloadCount(home, 4), "1");
  EXPECT_EQ(downloadedBytes(home), size);
  const std::string transfers = fileBytes(home / "XFER.LOG");
  // Searched for anywhere in the log, as the order of the two entries is not what matters here.
  EXPECT_NE(transfers.find("Ada Lovelace         DL A EVERY.BIN"), std::string::npos) << transfers;
  EXPECT_NE(transfers.find("Ada Lovelace         DL A SPARE.BIN"), std::string::npos) << transfers;
}

// Under a descriptor limit of 10 the transfer driver cannot be started: the download fails as a
// transfer the caller broke off would, ERROR.LOG says why, and the caller goes on from the section.
TEST(TelnetDownload, ADriverThatCannotBeStartedIsLoggedAndTheCallGoesOn) {
  if (sanitizedProgram) GTEST_SKIP() << "the sanitizers need descriptors of their own";
  RunningBoard board(offerFiles);
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  ASSERT_TRUE(adaPicksSectionA(call, line));
  ASSERT_TRUE(call.answer("UL/DL [General Files]: ", "D")) << line.received();
  ASSERT_TRUE(call.answer("Download File #: ", "3\r")) << line.received();
  // The limit is set only when the board runs, the caller is connected and the file has been asked
  // for, so that it is the start of the driver that meets it.
  ASSERT_TRUE(board.limit(RLIMIT_NOFILE, 10));
  ASSERT_TRUE(call.answer("DL Command: ", "D")) << line.received();
  ASSERT_TRUE(call.sees("Download Aborted.")) << line.received();
  EXPECT_TRUE(adaLogsOffFromSectionA(call, line, board));
  const std::string errors = fileBytes(board.home() / "ERROR.LOG");
  // The entry names the caller and the command line that could not be started; the system's reason
  // follows it.
  EXPECT_NE(errors.find(" - Ada Lovelace - cannot start DSZ CON port 1 handshake both sz -m "), std::string::npos)
      << errors;
  EXPECT_NE(errors.find(": Too many open files\r\n"), std::string::npos) << errors;
  // As after any failed transfer, neither the file nor the caller's bytes are counted.
  EXPECT_EQ(downloadCount(board.home(), 3), "0");
  EXPECT_EQ(downloadedBytes(board.home()), "0");
}

}  // namespace
#endif
