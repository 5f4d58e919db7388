// The transfer file editor over the real telnet line: a caller with the sysop's privilege opens the
// sysop menu with "^" and moves a file from one section to another with "Z".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/catalogue.h"
#include "startup/telnet_board.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board, its callers and accounts

// Setup handed to RunningBoard: Ada is the one account written, and her message access becomes
// "AB129". The 9 is the digit for sysop access, the privilege that "^" at the main menu relies on.
void addSysopAda(const std::filesystem::path& home) {
  orva::UserRecord ada = newYorkCaller("Ada Lovelace", "SECRET");
  ada.fields[orva::userField::messageAccess] = "AB129";
  writeAccounts(home, {ada});
}

// Binary mode keeps line ends as they are on disk, so sizes can be compared with whole record
// lengths. A file that cannot be opened gives an empty string, which the size checks on the
// catalogues would catch.
std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(TelnetTransferEditor, ASysopCallerMovesAFileBetweenSections) {
  RunningBoard board(addSysopAda);
  const std::filesystem::path files = board.home() / "FILES";
  // Read before the call, because the move takes this copy away and the one in section C has to be
  // compared with it.
  const std::string welcome = bytesOf(files / "A" / "WELCOME.TXT");
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  // The && chain stops at the first prompt that does not come, and the failure then prints what
  // the line had received. The name is typed without its extension.
  ASSERT_TRUE(call.answer(ansiQuestion, "N") && call.answer("Please enter your name: ", "ada lovelace;secret\r") &&
              call.answer("Display User and System Stats (Y/n)? ", "N") && call.answer("MAIN MENU: ", "^") &&
              call.answer("SYSOP MENU: ", "Z") && call.answer("Select Transfer Section: ", "A") &&
              call.answer("XFILE EDITOR [General Files]: ", "F") && call.answer("Enter Filename: ", "welcome\r"))
      << line.received();
  ASSERT_TRUE(call.sees("File Name  : WELCOME.TXT\r\n")) << line.received();
  ASSERT_TRUE(call.answer("XFILE EDITOR [General Files]: ", "V") && call.answer("Move file to which section: ", "C"))
      << line.received();
  ASSERT_TRUE(call.sees("Moving WELCOME.TXT file:  Done.\r\n")) << line.received();
  // Waiting for the line to close puts the checks on the files after the end of the call.
  ASSERT_TRUE(call.answer("XFILE EDITOR [General Files]: ", "Q") && call.answer("SYSOP MENU: ", "Q") &&
              call.answer("MAIN MENU: ", "G") && call.answer("(N/y/abort)? ", "N") && line.waitForClose())
      << line.received();

  EXPECT_FALSE(std::filesystem::exists(files / "A" / "WELCOME.TXT"));
  EXPECT_EQ(bytesOf(files / "C" / "WELCOME.TXT"), welcome);
  const std::string sectionA = bytesOf(files / "A" / "XFERFILE.DAT");
  const std::string sectionC = bytesOf(files / "C" / "XFERFILE.DAT");
  // Section A keeps two records: the moved one is marked deleted in place, so RULES.TXT is still
  // the second.
  ASSERT_EQ(sectionA.size(), 2u * orva::transferRecordLength);
  ASSERT_EQ(sectionC.size(), 3u * orva::transferRecordLength);
  EXPECT_TRUE(orva::parseTransferRecord(sectionA).deleted());
  EXPECT_EQ(orva::parseTransferRecord(sectionA.substr(orva::transferRecordLength)).fileName, "RULES.TXT");
  // The moved entry is the third record of section C, so two record lengths are skipped.
  const orva::TransferRecord moved = orva::parseTransferRecord(sectionC.substr(2 * orva::transferRecordLength));
  EXPECT_EQ(moved.fileName, "WELCOME.TXT");
  EXPECT_EQ(moved.fileSize, std::to_string(welcome.size()));
  EXPECT_EQ(moved.description, "Welcome to the board: what is where");
}

}  // namespace
#endif
