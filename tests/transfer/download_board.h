#pragma once
// The transfer board with a stand-in driver that appends the DSZ.LOG entry a test chose, a caller
// of 2400 bps with a ratio of 10, and files on the disk as well as in the catalogue.
#include <fstream>
#include <optional>
#include <string>

#include "transfer/transfer_board.h"
#include "transfer/transfer_file.h"

namespace orva::testing {

inline const std::string goodEntry = "Z   3000  2400 bps  240 cps   0 errors     0 1024 GAME.ZIP -1";

struct DownloadBoard : TransferBoard {
  explicit DownloadBoard(const std::string& access = "ACD") : TransferBoard(access) {
    Board& b = board;
    b.config.entry(33) = "sh FAKEDSZ.SH";
    b.config.portSpeed() = "2400";
    b.modem.nominalCps = 240;
    b.config.downloadRatio = 10;
    b.user.currentUserName = "Ada Lovelace";
    b.user.effectiveMessageAccess = "12";
    b.user.currentRecord[userField::uploadBytes] = "0";
    b.user.currentRecord[userField::downloadBytes] = "0";
    b.read.messagesVisited = true;
    b.time.timeLimitMinutes = 60;
    b.time.callStart = b.clock().secondsSinceMidnight();
    b.transfer.currentSection = 1;
    const char* labels[] = {"", "File Name  : ", "File Size  : ", "UL Date    : ",
                            "Uploader   : ", "Downloads  : ", "Description: "};
    for (int i = 1; i <= 6; ++i) b.config.uploadFieldDefs[static_cast<std::size_t>(i)].label = labels[i];
    b.files().writeAll("DLM", "Start your receiver.\r\n");
    b.files().writeAll("BDM", "Batch ahead.\r\n");
    addFile(1, "GAME.ZIP", "3000", "A game");
    driverWrites(goodEntry);
  }

  void addFile(int section, const std::string& name, const std::string& size, const std::string& description) {
    catalogue(section, {file(name, size, "04-02-94", description)});
    const std::string& directory = board.config.transferSections[static_cast<std::size_t>(section)].directory;
    board.files().writeAll(directory + "\\" + name, std::string(static_cast<std::size_t>(std::stoi(size)), 'x'));
  }
  // The driver notes its words in ARGS and appends the entry (none when empty). Given bytes to
  // receive, it leaves them at its target, its last word.
  void driverWrites(const std::string& entry, const std::optional<std::string>& received = std::nullopt) {
    if (received) std::ofstream(directory.path() + "/SENT.BIN", std::ios::binary) << *received;
    std::ofstream(directory.path() + "/FAKEDSZ.SH")
        << "echo \"$*\" > ARGS\n" << (entry.empty() ? "" : "printf '" + entry + "\\r\\n' >> DSZ.LOG\n")
        << (received ? "for word; do target=$word; done; cp SENT.BIN \"$target\"\n" : "");
  }
  std::string disk(const std::string& name) { return board.files().exists(name) ? board.files().readAll(name) : ""; }
  std::string downloads(int section, int n) { return readTransferRecord(board, section, n)->downloadCount; }
  // "D" at the menu as far as the DL Command prompt, where the caller presses key.
  void download(const std::string& number, const std::string& key) {
    answer("Download File #: ", number + "\r");
    answer("DL Command: ", key);
  }
};

}  // namespace orva::testing
