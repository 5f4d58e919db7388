// An upload over the real telnet line: Ada sends a file with lrzsz's sz from her end, and the board's
// DSZ receives it into section A under the name she typed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/linux/callers_end.h"
#include "platform/linux/transfer_bytes.h"
#include "transfer/telnet_files.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

namespace fs = std::filesystem;
using namespace orva;            // the caller's end and her files
using namespace orva::testing;   // the running board, its callers and accounts

// From section A's menu to the board's driver waiting for her sz.
::testing::AssertionResult adaOffersAnUpload(Conversation& call, const Caller& line, const std::string& description) {
  const bool ready = call.answer("UL/DL [General Files]: ", "U") && call.answer("File Name  : ", "tools.bin\r") &&
                     call.answer("Description: ", description + "\r") &&
                     call.sees("Enter Send mode now. Ctrl X will Abort.");
  if (ready) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << line.received();
}

TEST(TelnetUpload, AnUploadLandsInTheCatalogueAndBothLogs) {
  if (std::system("command -v sz >/dev/null") != 0) GTEST_SKIP() << "no lrzsz";
  std::string data;
  for (int i = 0; i < 20000; ++i) data += static_cast<char>(i * 31 % 256);
  const CallersDirectory scratch("upload");
  const fs::path& callerDir = scratch.path;
  std::ofstream(callerDir / "mine.bin", std::ios::binary) << data;

  RunningBoard board(addAda);
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  ASSERT_TRUE(adaPicksSectionA(call, line));
  ASSERT_TRUE(adaOffersAnUpload(call, line, "Every byte, \"sent\" by Ada"));
  // Her sz offers the file under its own name; the board keeps the name she typed.
  const int status = orva::runAtTheCallersEnd(line.fd(), "sz -b -q mine.bin", callerDir);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(call.sees("Bytes Recvd   : 20000\r\n")) << line.received();
  ASSERT_TRUE(call.sees("Total UL Bytes: ")) << line.received();
  EXPECT_TRUE(adaLogsOffFromSectionA(call, line, board));

  const fs::path home = board.home();
  EXPECT_TRUE(fileBytes(home / "FILES" / "A" / "TOOLS.BIN") == data) << "the upload arrived changed";
  EXPECT_FALSE(fs::exists(home / "FILES" / "A" / "mine.bin"));
  const std::string catalogue = fileBytes(home / "FILES" / "A" / "XFERFILE.DAT");
  ASSERT_EQ(catalogue.size(), 3u * 128) << "two starter files and the upload";
  EXPECT_EQ(catalogue.substr(256, 18), "TOOLS.BIN\r\n20000\r\n");
  EXPECT_NE(catalogue.find("Ada Lovelace\r\n0\r\nEvery byte, \"sent\" by Ada\r\n", 256), std::string::npos);
  const std::string uploads = fileBytes(home / "UL.LOG");
  EXPECT_EQ(uploads.substr(0, 16), "A TOOLS.BIN     ") << uploads;
  EXPECT_NE(uploads.find("Every byte, \"sent\" by Ada"), std::string::npos) << uploads;
  const std::string transfers = fileBytes(home / "XFER.LOG");
  EXPECT_EQ(transfers.substr(0, 35), "Ada Lovelace         UL A TOOLS.BIN") << transfers;
  EXPECT_NE(transfers.find("Zmodem"), std::string::npos) << transfers;
}

// Her sz stops dead halfway, the line still up: the board's rz would ask her again and again for
// minutes, but once a minute of the board's clock has passed without a byte of the file, the board
// hangs the driver up as for a dropped line: DSZ.LOG's "L" entry, no part of the file left, her
// time given back, and the call goes on.
TEST(TelnetUpload, ASenderWhoStopsDeadEndsAsADroppedUploadAndTheCallGoesOn) {
  if (std::system("command -v sz >/dev/null") != 0) GTEST_SKIP() << "no lrzsz";
  const CallersDirectory scratch("stalled-upload");
  std::ofstream(scratch.path / "mine.bin", std::ios::binary) << std::string(4000000, 'u');

  RunningBoard board(addAda);
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  ASSERT_TRUE(adaPicksSectionA(call, line));
  ASSERT_TRUE(adaOffersAnUpload(call, line, "Never arrives"));
  const auto stopped = std::chrono::steady_clock::now();
  EXPECT_EQ(orva::runAtTheCallersEnd(line.fd(), "sz -b -q mine.bin", scratch.path, 200000), -1);
  ASSERT_TRUE(call.sees("Upload aborted - Thanks for trying though!")) << line.received();
  // A minute of the board's clock (which runs 20 times fast here), not rz's minutes of retries.
  EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(20));
  EXPECT_TRUE(adaLogsOffFromSectionA(call, line, board));

  const fs::path home = board.home();
  const std::string log = fileBytes(home / "DSZ.LOG");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[log.rfind('\n', log.size() - 2) + 1], 'L') << log;
  for (const auto& entry : fs::directory_iterator(home / "FILES" / "A")) {
    EXPECT_EQ(entry.path().filename().string().find(".dsz"), std::string::npos) << "a scratch directory was left";
    EXPECT_NE(entry.path().filename(), "TOOLS.BIN");
  }
  EXPECT_EQ(fileBytes(home / "FILES" / "A" / "XFERFILE.DAT").size(), 2u * 128) << "nothing catalogued";
}

}  // namespace
#endif
